/*
 * Follows assets from path to use in the booted game, with the content it ships. HUResources
 * resolves a path to a registered bundle, ResourcesLoader keeps loaded assets and lists so that
 * they answer again without the bundle, and ResourceManager pools node instances by path. The
 * tests mostly look at the edges between these: wrong types, removed bundles, and instances
 * returned twice or destroyed while parked.
 */
#include <fmt/core.h>

#include "shell/resources/hu_resources.h"
#include "shell/resources/resource_manager.h"
#include "shell/resources/resources_loader.h"
#include "shell/ui/src_animator.h"
#include "shell/widgets/trial_components.h"
#include "shell_test.h"

namespace {

using engine::AudioClip;
using engine::Node;
using engine::Sprite;
namespace HUResources = ScriptBridge::HUResources;

using ResourcesTest = test::ShellTest;

constexpr std::string_view kFrames = "Skill_p/火龙卷";
constexpr std::string_view kPooled = "tips/floatMsg";

TEST_F(ResourcesTest, APathFindsItsBundleByItsFirstSegment) {
  // A backslash separates like a slash, and the case of the bundle's segment does not matter.
  EXPECT_TRUE(HUResources::Load<AudioClip>("Etc_p\\click"));
  EXPECT_FALSE(HUResources::Load<Sprite>("etc_p/click"));
  EXPECT_FALSE(HUResources::LoadAllAssets("Etc_p"));
  // A single asset gives an empty list here, not a null one.
  EXPECT_TRUE(HUResources::LoadAll("etc_p/click")->empty());
  EXPECT_EQ(HUResources::LoadAll("etc_p/怪物")->size(), 2u);
  EXPECT_EQ(HUResources::LoadAssetWithSubAssets<Sprite>(kFrames)->size(), ResourcesLoader::LoadAtlas(kFrames)->size());

  EXPECT_FALSE(HUResources::Load("/click"));
  // An empty first segment names no bundle, so only the general failure is logged, not the missing
  // package.
  EXPECT_EQ(log.Count("Package Not Found"), 0);
  EXPECT_FALSE(HUResources::Load("None_p/x"));
  EXPECT_EQ(log.Count("none_p Package Not Found(None_p/x)"), 1);
  EXPECT_EQ(log.Count("Load /click Failed") + log.Count("Load None_p/x Failed"), 2);
}

TEST_F(ResourcesTest, TheRegistryHoldsEachNameOnce) {
  const auto bundles = HUResources::Backup();
  EXPECT_THROW(HUResources::AddAssetBundle(nullptr), std::invalid_argument);
  EXPECT_THROW(HUResources::AddRangeAssetBundle(bundles), std::invalid_argument);
  // Removing an unknown name is ignored, while adding null or a name already held throws; after
  // all three the registry is unchanged.
  HUResources::RemoveAssetBundle("none_p", true);
  EXPECT_EQ(HUResources::Backup(), bundles);

  const auto frames = HUResources::Load(kFrames);
  const auto click = HUResources::Load("etc_p/click");
  HUResources::RemoveAssetBundle("skill_p", true);
  HUResources::RemoveAllAssetBundle(false);
  EXPECT_FALSE(HUResources::Contains("etc_p"));
  // Removal with true takes the loaded assets along, which empties the reference still held;
  // removal with false leaves them usable, as click shows.
  EXPECT_FALSE(frames);
  EXPECT_TRUE(click);
}

TEST_F(ResourcesTest, WhatIsStoredOutlastsItsBundle) {
  ResourcesLoader::Load<Sprite>("etc_p/red");
  // The false keeps this clip out of the cache, so the load after the bundle is gone fails and
  // logs its path.
  ResourcesLoader::Load<AudioClip>("etc_p/升级", {}, false);
  ResourcesLoader::LoadAll<AudioClip>("etc_p/技能音效", true, true);
  const auto icon = ResourcesLoader::LoadAtlasSprite("etc_p/Combat", "pause");
  HUResources::RemoveAssetBundle("etc_p", false);

  EXPECT_TRUE(ResourcesLoader::Load<Sprite>("etc_p/red"));
  EXPECT_FALSE(ResourcesLoader::LoadAll<AudioClip>("etc_p/技能音效", true, true).empty());
  EXPECT_TRUE(icon && ResourcesLoader::LoadAtlasSprite("etc_p/Combat", "pause") == icon);
  EXPECT_FALSE(ResourcesLoader::LoadAtlasSprite("etc_p/Combat", "none"));

  // A path cached as another type calls back with nothing; a missing one does not call back.
  const auto note = [this](engine::Ref<AudioClip> clip) { notes += clip ? "clip" : "null"; };
  ResourcesLoader::Load<AudioClip>("etc_p/red", note);
  ResourcesLoader::Load<AudioClip>("etc_p/升级", note);
  EXPECT_EQ(notes, "null");
  EXPECT_EQ(log.Count("can not find resources ->etc_p/升级"), 1);
}

// A path that is cached as one asset, or as a list of another type, is no list of the type asked for.
TEST_F(ResourcesTest, ACachedListAnswersAsAFreshLoadWould) {
  constexpr std::string_view kClips = "etc_p/技能音效";
  constexpr std::string_view kClick = "etc_p/click";
  int calls = 0;
  const auto count = [&calls](const auto&) { ++calls; };

  // These two misses run before anything is cached and set the standard for the same calls below.
  ASSERT_FALSE(ResourcesLoader::LoadAll<Sprite>(kClips, count, false, true));
  ASSERT_FALSE(ResourcesLoader::LoadAll<AudioClip>(kClick, count, false, true));
  const auto clips = ResourcesLoader::LoadAll<AudioClip>(kClips, true, true);
  ASSERT_FALSE(clips.empty());
  ResourcesLoader::Load<AudioClip>(kClick);

  EXPECT_FALSE(ResourcesLoader::LoadAll<Sprite>(kClips, count, false, true));
  EXPECT_TRUE(ResourcesLoader::LoadAll<Sprite>(kClips, false, true).empty());
  EXPECT_FALSE(ResourcesLoader::LoadAll<AudioClip>(kClick, count, false, true));
  EXPECT_EQ(calls, 0);
  // The three come from the Sprite requests for this path: one before caching and two after. The
  // misses on kClick are logged under their own path.
  EXPECT_EQ(log.Count(fmt::format("can not find resources ->{}", kClips)), 3);

  // Clips are assets, and they come as they were cached.
  const auto assets = ResourcesLoader::LoadAll<engine::Asset>(kClips, false, true);
  // Comparing addresses shows that these are the cached objects and not fresh copies.
  EXPECT_TRUE(std::ranges::equal(assets, clips, [](const auto& a, const auto& b) { return a.get() == b.get(); }));
}

TEST_F(ResourcesTest, TheGameShipsWhatTheScriptsHelpersAskFor) {
  EXPECT_TRUE(ResourcesLoader::getItemSlotPrefab());

  Node& node = MakeButton();
  const auto& animator = node.Add<SrcAnimator>();
  node.Add<TestAnim>();
  // TestAnim has given its neighbour on the node more than one clip by the time Add returns.
  EXPECT_GT(animator.ClipsCount(), 1);
}

TEST_F(ResourcesTest, AnAtlasComesInNumericOrderAndIsShared) {
  const SpriteList frames = ResourcesLoader::LoadAtlas(kFrames);
  ASSERT_GE(frames->size(), 10u);
  for (std::size_t i = 1; i < frames->size(); ++i) {
    // Sorted as text, "10" would come before "2". Asking for exactly one more than the frame
    // before also rules out gaps and duplicates.
    EXPECT_EQ(std::stoi((*frames)[i]->Name()), std::stoi((*frames)[i - 1]->Name()) + 1);
  }
  // Equal pointers mean the same list is handed out, so a change made through one holder would
  // show for the others.
  EXPECT_EQ(ResourcesLoader::LoadAtlas(kFrames), frames);
  EXPECT_EQ(ResourcesLoader::LoadAtlas("etc_p/none"), nullptr);

  // An animator with a path plays it by itself.
  Node& node = MakeButton();
  // The node is inactive while the path is set, so the animator already has it when it becomes
  // active.
  node.SetActive(false);
  node.Add<SrcAnimator>().SetPath(std::string(kFrames));
  node.SetActive(true);
  EXPECT_TRUE(game->RunUntil([&] { return node.Get<engine::Image>().sprite == frames->back(); }, 1));
}

TEST_F(ResourcesTest, ThePoolHandsEachParkedInstanceOutOnce) {
  Node& recycle = Node::Create("Recycle");
  // The parent stands off the origin, so a position of zero below shows that parking does not
  // shift the instance.
  recycle.SetPosition({5, 5, 0});
  Node* first = ResourceManager::GetTransform(kPooled);
  Node* doomed = ResourceManager::GetTransform(kPooled);
  Node* second = ResourceManager::GetTransform(kPooled);
  // The first instance is put back twice on purpose; a pool that stored it twice would hand it to
  // two users.
  for (Node* node : {first, doomed, second, first}) ResourceManager::PutTransform(kPooled, *node, &recycle);
  EXPECT_EQ(first->Position(), engine::Vec3(0));
  doomed->DestroyNow();

  EXPECT_EQ(ResourceManager::GetTransform(kPooled), first);
  EXPECT_EQ(ResourceManager::GetTransform(kPooled), second);
  // The pool gave out first and second in the order they were parked and passed over the destroyed
  // one. It is now empty, so this is a new instance without a parent.
  EXPECT_EQ(ResourceManager::GetTransform(kPooled)->Parent(), nullptr);

  ResourceManager::PutTransform(kPooled, *first, &recycle);
  ResourceManager::Clear();
  // Clear makes the pool forget first but does not destroy it, so it can be parked again.
  EXPECT_NE(ResourceManager::GetTransform(kPooled), first);
  ResourceManager::PutTransform(kPooled, *first, &recycle);
  EXPECT_EQ(ResourceManager::GetTransform(kPooled), first);
  EXPECT_EQ(ResourceManager::GetTransform("none"), nullptr);
}

}  // namespace
