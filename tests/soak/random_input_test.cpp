// A monkey plays the whole game. Every so often it is stopped, and there must be a way from wherever it has got to back
// to the main menu. When it quits the game, the game is started again on the same folder.

#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "gamedata/save/data_base.h"
#include "gamedata/tables/config_manager.h"
#include "monkey.h"
#include "playtest/bot_run.h"
#include "playtest/run_setup.h"
#include "screens.h"
#include "support/temp_folder.h"

namespace {

using PlanTable::ConfigManager::GetConfigList;
using playtest::Profile;

constexpr int kLongestStretch = 300;  // Acts between two walks to the menu.

// That profile, with the means to buy, sell, merge and use everything.
std::string RichSave(Profile profile) {
  const auto save = DataBase::StringToRoleData(playtest::SaveFor({.profile = profile}));
  save->Gold = 10'000'000;
  save->SynthMaterial = 10'000;
  for (const char* prop : {"1", "2", "3", "4"}) save->AddProp(prop, 20);
  for (const auto* piece : GetConfigList<PlanTable::Equip>()) {
    for (const char copy : {'a', 'b', 'c'}) save->EquipageMap[fmt::format("{}{}", piece->Id, copy)] = piece->Id;
  }
  return DataBase::RoleDataToString(*save);
}

// However the taps fell, nothing was bought on credit, raised past its top, or sold while worn.
void ExpectSoundSave() {
  const Data::RoleData& save = DataBase::GetRoleData();
  EXPECT_GE(save.Gold, 0);
  EXPECT_GE(save.SynthMaterial, 0);
  for (const auto& [prop, count] : save.PropNumberMap) EXPECT_GE(count, 0) << "prop " << prop;
  for (const auto& [slot, key] : save.UsedEquipage) EXPECT_TRUE(save.EquipageMap.contains(key)) << slot;
  for (const auto* talent : GetConfigList<PlanTable::TalentCategory>()) {
    EXPECT_LE(DataBase::GetRoleData().GetTalentLevel(talent->Id), talent->Highest) << "talent " << talent->Id;
  }
}

class RandomInput : public testing::Test {
 protected:
  void Play(std::optional<std::string> save) {
    const int tapsAndDrags = soak::IsLong() ? 33'334 : 600;
    _setup = {.game = {.dataDir = _folder.Path()}, .seed = soak::Seed(), .save = std::move(save)};
    Launch();
    for (soak::Dice dice(soak::Seed()); _monkey.TapsAndDrags() < tapsAndDrags;) {
      for (int acts = dice.Below(kLongestStretch); acts > 0 && _faults.Count() == 0; --acts) Act();
      if (_faults.Count() > 0) return;
      WalkOut();
      ExpectSoundSave();
      if (HasFailure()) return;
    }
  }

  void TearDown() override {
    _game.reset();
    EXPECT_EQ(_faults.Count(), 0) << "the log has an exception or a missing asset";
    Report();
  }

 private:
  void Launch() {
    _game.reset();
    _game.emplace(_setup);
    _setup.save.reset();
    ++_setup.seed;
    ++_launches;
  }

  void Act() {
    _monkey.Act(*_game);
    if (_game->HasQuit()) Launch();
    for (const soak::Screen& screen : soak::AllScreens()) {
      if (!_reached.contains(screen.name) && _game->FindShown(screen.sign)) _reached.insert(screen.name);
    }
  }

  // The monkey's last tap may yet quit the game.
  void WalkOut() {
    _monkey.LetGo();
    _game->Wait(0.2);
    if (_game->HasQuit()) Launch();
    soak::WalkOut(*_game);
    ++_walks;
  }

  void Report() const {
    std::vector<std::string_view> missed;
    for (const soak::Screen& screen : soak::AllScreens()) {
      if (!_reached.contains(screen.name)) missed.push_back(screen.name);
    }
    soak::Report(fmt::format("{}: {} taps and drags, {} controls, {} walks to the menu, {} launches",
                             testing::UnitTest::GetInstance()->current_test_info()->name(), _monkey.TapsAndDrags(),
                             _monkey.ControlsTried(), _walks, _launches));
    soak::Report(fmt::format("  reached: {}", fmt::join(_reached, ", ")));
    if (!missed.empty()) soak::Report(fmt::format("  missed: {}", fmt::join(missed, ", ")));
  }

  playtest::FaultCounter _faults;
  test::TempFolder _folder;
  playtest::Setup _setup;
  std::optional<playtest::HeadlessGame> _game;
  soak::Monkey _monkey{soak::Seed()};
  std::set<std::string_view> _reached;
  int _launches = 0;
  int _walks = 0;
};

TEST_F(RandomInput, NewPlayer) { Play(std::nullopt); }
TEST_F(RandomInput, RichBeginner) { Play(RichSave(Profile::Fresh)); }
TEST_F(RandomInput, RichVeteran) { Play(RichSave(Profile::Maxed)); }

}  // namespace
