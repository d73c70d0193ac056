/*
 * Loads two empty in-memory scenes through SceneLoader and checks when, and in which scene, the
 * action given with a load runs. The actions write into heard, and a load by number goes through
 * the build order, where 1 is Cave.
 */
#include "shell/resources/scene_loader.h"

#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace {

using engine::Forever;
using engine::TheScene;

class TwoScenes final : public engine::AssetSource {
 public:
  engine::Asset* FindAsset(std::string_view path) override {
    return path == "scenes_p/Town" ? &_town : path == "scenes_p/Cave" ? &_cave : nullptr;
  }

 private:
  engine::SceneAsset _town{"Town", "{}"};
  engine::SceneAsset _cave{"Cave", "{}"};
};

class SceneLoaderTest : public test::EngineTest {
 protected:
  SceneLoaderTest() {
    engine::Provide<engine::AssetSource>(std::make_unique<TwoScenes>());
    TheScene().buildOrder = {"Town", "Cave"};
  }

  SceneLoader::Action Says(std::string word) {
    // The scene's name is read when the action runs, not when it is made.
    return [this, word] { heard += word + " in " + TheScene().Name(); };
  }

  engine::Ref<SceneLoader> loader = engine::Node::Create("Loader").Add<SceneLoader>();
  std::string heard;
};

TEST_F(SceneLoaderTest, TheLastAsynchronousLoadRunsItsActionATenthOfASecondLater) {
  engine::Node& page = engine::Node::Create("Page");
  engine::StartCoroutine(page, SceneLoader::LoadAsyncScene(Forever(), "Town", Says("first")));
  engine::StartCoroutine(page, SceneLoader::LoadAsyncScene(Forever(), 1, Says("second")));
  ASSERT_TRUE(RunUntil([] { return SceneLoader::GetAsync() != nullptr; }, 0.1));
  RunFrames();
  // The load is over here, but the action still waits out its delay, so five more frames leave
  // heard empty.
  EXPECT_FALSE(SceneLoader::GetAsync());
  RunFrames(5);
  EXPECT_EQ(heard, "");
  RunFor(1);
  EXPECT_EQ(heard, "second in Cave");
  EXPECT_TRUE(loader);
}

TEST_F(SceneLoaderTest, APlainLoadRunsItsActionInTheNewScene) {
  SceneLoader::LoadScene(Forever(), "Town", Says("plain"));
  // The failed call throws and leaves the pending load and its action in place.
  EXPECT_THROW(SceneLoader::LoadScene(Forever(), "Nowhere", Says("never")), engine::MissingObject);
  RunFor(1);
  EXPECT_EQ(heard, "plain in Town");
}

}  // namespace
