/*
 * Plays the example from the scripting guide as a real update: the game runs once with the shipped
 * data, the guide's sources are published, and a second start must show the changed menu. The
 * sources are cut out of the guide's text, so the guide and the test cannot drift apart.
 */
#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "foundation/player_cache.h"
#include "hotupdate/script/script_behaviour.h"
#include "hotupdate/support/update_game_test.h"

namespace {

class ScriptUpdateTest : public test::UpdateGameTest {
 protected:
  // The sources that the guide shows, each of which names its file in its first line.
  static test::UpdateServer::Changes GuideExample() {
    // The match ends behind "assets/", so the keys are relative to that folder.
    constexpr std::string_view kOpening = "```lua\n-- assets/";
    const std::string guide = test::UpdateServer::Source("../docs/scripting.md");
    test::UpdateServer::Changes files;
    for (std::size_t at = 0; (at = guide.find(kOpening, at)) != std::string::npos;) {
      at += kOpening.size();
      const std::size_t body = guide.find('\n', at);
      // The content starts at the line break after the path, which leaves an empty first line and
      // keeps the line numbers of the guide's block.
      files[guide.substr(at, body - at)] = guide.substr(body, guide.find("```", body) - body);
    }
    return files;
  }

  void OpenTalents() {
    Boot();
    // Boot runs twice in the test, but the agreement is tapped only the first time.
    if (!std::exchange(_agreed, true)) game->Tap("zhengce/Yes");
    Play("tap WelcomePage/Start\n wait 1000\n tap Horizantal/Talent");
  }

 private:
  bool _agreed = false;
};

TEST_F(ScriptUpdateTest, TheGuidesExampleChangesTheMainMenuOfTheSameProgram) {
  OpenTalents();
  engine::Node& tab = game->GetShown("Horizantal/Talent");
  EXPECT_NE(tab.Find<ScriptBridge::ScriptBehaviour>(), nullptr);
  EXPECT_TRUE(tab.Get("Glow").IsActive());
  EXPECT_NE(tab.Get<engine::Text>("Label").color, tab.Get<engine::Text>("../Role/Label").color);
  EXPECT_EQ(game->Read("Horizantal/Talent/Label"), "天赋");

  server.Publish(GuideExample());
  OpenTalents();
  EXPECT_EQ(game->Read("Horizantal/Talent/Label"), "[天赋]");
  EXPECT_EQ(game->Read("Horizantal/Role/Label"), "角色");
  EXPECT_THAT(PlayerCache::RestoreFromSettings<std::string>("visits"), testing::HasSubstr(R"("Talent":1)"));
}

}  // namespace
