/*
 * Opens each bundle in the shipped folder, then builds asset references from the rows of the
 * configuration tables and checks that they resolve to an asset of the expected type. The fixture
 * sets the bundle key and opens the bundles before a test body runs, and Expect then looks each
 * reference up through the shared asset source. A failed lookup is recorded with its reference and
 * the walk goes on, so one run lists the gaps of all the tables.
 */
#include "app/configured_settings.h"
#include "app/options.h"
#include "engine/assets/bundle.h"
#include "engine/core/files.h"
#include "engine/core/service.h"
#include "gamedata/tables/config_manager.h"
#include "support/engine_test.h"

namespace pack {
namespace {

using engine::AudioClip;
using engine::Sprite;
using engine::SpriteAtlas;
using PlanTable::ConfigManager::GetConfigList;

// The bundles that the build has packed for the game.
class GameDataTest : public test::EngineTest {
 protected:
  GameDataTest() {
    // Set ahead of the loop, so that the key is in place when the first bundle is opened.
    engine::Service<engine::BundleKey>().publicKey = app::BundlePublicKey();
    for (const auto& entry : std::filesystem::directory_iterator(app::Options().ShippedFolder() / "AssetBundles")) {
      const std::string file = engine::ReadFile(entry).value();
      engine::Bundle::Open(entry.path().filename().string(), {file.begin(), file.end()});
    }
  }

  template <class T>
  static T* Expect(const std::string& reference) {
    // The cast yields null for an asset of another type as well as for a null result, so one check
    // covers both.
    T* asset = dynamic_cast<T*>(engine::Service<engine::AssetSource>().Resolve(reference));
    EXPECT_NE(asset, nullptr) << reference;
    return asset;
  }
};

TEST_F(GameDataTest, HasEverySpriteFrameSetAndSoundThatTheTablesName) {
  using namespace PlanTable;
  for (const Level* level : GetConfigList<Level>()) {
    // The empty suffix asks for the plain name: a thumb "a" needs both "Image_p/Option/a" and
    // "Image_p/Option/a_1".
    for (const char* part : {"", "_1"}) Expect<Sprite>("Image_p/Option/" + level->Thumb + part);
    for (const char* part : {"_1", "_2", "_3"}) Expect<Sprite>("Map_p/Map:" + level->Thumb + part);
  }
  for (const Monster* monster : GetConfigList<Monster>()) {
    Expect<Sprite>("Monster_p/Monster:" + monster->Image);
    for (const std::string& frames : {monster->Skill, monster->HitEffect}) {
      // An empty name means that the monster has no such frames.
      if (!frames.empty()) Expect<SpriteAtlas>("EnemySkill_p/" + frames);
    }
  }
  for (const SkillCategory* skill : GetConfigList<SkillCategory>()) {
    Expect<Sprite>("etc_p/SkillIcon:" + skill->Looks);
    // One asset under the plain name is enough. Without it, both stages must exist, as
    // "Skill_p/x/1" and "Skill_p/x/2" for the looks "x".
    if (engine::Service<engine::AssetSource>().FindAsset("Skill_p/" + skill->Looks)) continue;
    for (const char* stage : {"/1", "/2"}) Expect<SpriteAtlas>("Skill_p/" + skill->Looks + stage);
  }
  for (const SkillDetail* weapon : GetConfigList<SkillDetail>()) {
    Expect<Sprite>("etc_p/SkillIcon:" + weapon->Icon);
    // Only type 2 keeps its frames in stages, and here the first stage is the one asked for.
    Expect<SpriteAtlas>("Skill_p/" + weapon->Name + (weapon->Type == 2 ? "/1" : ""));
    Expect<AudioClip>("etc_p/技能音效/" + weapon->Sound);
    if (!weapon->HitEffect.empty()) Expect<SpriteAtlas>("HitEffect_p/" + weapon->HitEffect);
  }
  for (const auto* book : GetConfigList<MagicBookDetail>()) Expect<Sprite>("etc_p/MagicBookIcon:" + book->Name);
  for (const auto* role : GetConfigList<RoleInformation>()) Expect<Sprite>("etc_p/Weapon:" + role->WeaponLooks);
  for (const auto* talent : GetConfigList<TalentCategory>()) Expect<Sprite>("Image_p/Talent/" + talent->Icon);
  for (const Item* item : GetConfigList<Item>()) Expect<Sprite>("etc_p/Item:" + item->Looks);
  for (const Equip* piece : GetConfigList<Equip>()) {
    Expect<Sprite>("etc_p/Weapon:" + piece->Looks);
    Expect<Sprite>("Image_p/Option/" + std::to_string(piece->Backdrop));
  }
}

TEST_F(GameDataTest, HasTheSoundsThatTheCodeNames) {
  for (const std::string name : {"click", "按钮", "升级", "怪物攻击", "怪物死亡", "物品掉落", "通关音效", "背景音乐"}) {
    Expect<AudioClip>("etc_p/" + name);
  }
}

// A crowd is drawn in one batch only as long as this holds.
TEST_F(GameDataTest, AllMonstersShareOneSheet) {
  const auto* monsters = Expect<SpriteAtlas>("Monster_p/Monster");
  // Expect records a failure but still returns null, so the test has to stop here before the loop
  // reads through the pointer.
  ASSERT_TRUE(monsters);
  for (const auto& sprite : monsters->sprites) EXPECT_EQ(sprite->texture, monsters->sprites.front()->texture);
}

}  // namespace
}  // namespace pack
