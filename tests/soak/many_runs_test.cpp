// The bot plays run after run in one game. Back in the menu, nothing of a run may be left.
//
// A run that is the first to use a template, or that needs a pool to be larger, leaves more behind than it found. That
// is a step now and then, where a leak is a rise in run after run: so the quiet runs must add nothing, and all
// runs after the first few together only a little.

#include <algorithm>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/tween/tween.h"
#include "gamedata/global_config.h"
#include "gamedata/save/data_base.h"
#include "gamedata/tables/config_manager.h"
#include "playtest/bot.h"
#include "playtest/bot_run.h"
#include "screens.h"
#include "soak.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using PlanTable::ConfigManager::GetConfigList;

constexpr int kRunsPerLevel = 5;
constexpr int kLevelStride = 4;     // Leads through the maps and the difficulties alike.
constexpr double kRestSeconds = 3;  // Until the last message has faded.

constexpr int kSettlingRuns = 5;
constexpr double kMostGrowthInAll = 1.2;
constexpr std::int64_t kMostBytesPerRun = 2048;

std::size_t AllocatedBytes() {
#ifdef __SANITIZE_ADDRESS__
  return __sanitizer_get_current_allocated_bytes();
#else
  const auto heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
#endif
}

// One figure, read after each run.
class Gauge {
 public:
  explicit Gauge(std::string name) : _name(std::move(name)) {}

  void Note(std::int64_t figure) { _figures.push_back(figure); }

  void ExpectFlat(std::int64_t mostPerRun) const {
    std::vector<std::int64_t> growth;
    for (std::size_t i = 1; i < _figures.size(); ++i) growth.push_back(_figures[i] - _figures[i - 1]);
    std::ranges::sort(growth);
    const std::int64_t quiet = growth[growth.size() / 4];
    const std::int64_t settled = _figures[kSettlingRuns - 1];
    soak::Report(fmt::format("{}: {} after run {}, {} after run {}, {:+} in a quiet run", _name, settled, kSettlingRuns,
                             _figures.back(), _figures.size(), quiet));
    SCOPED_TRACE(_name + ": " + testing::PrintToString(_figures));
    EXPECT_LE(quiet, mostPerRun);
    EXPECT_LE(_figures.back(), settled * kMostGrowthInAll);
  }

 private:
  std::string _name;
  std::vector<std::int64_t> _figures;
};

// A run that has no result in time is left through the pause.
void PlayOnce(playtest::HeadlessGame& game, int choice, int longestSeconds) {
  const auto levels = GetConfigList<PlanTable::Level>();
  const auto roles = GetConfigList<PlanTable::RoleInformation>();
  game.Tap("Horizantal/StartGame");
  GlobalConfig::Level = levels[choice * kLevelStride % levels.size()];
  GlobalConfig::RoleInformation = roles[choice % roles.size()];

  playtest::Bot bot(game, playtest::StartRun(game));
  while (!bot.HasResult() && GlobalConfig::TimeCountInt < longestSeconds) bot.Play();
  game.ReleaseStick();
  soak::WalkOut(game);
  game.Wait(kRestSeconds);
}

TEST(ManyRuns, LeaveNothingBehind) {
  // Even the short form plays two levels whole, so that its quiet runs outnumber those that meet a level's templates
  // for the first time.
  const int runs = soak::IsLong() ? 50 : 2 * kRunsPerLevel;
  const int longestSeconds = soak::IsLong() ? 600 : 6;
  const playtest::FaultCounter faults;
  playtest::HeadlessGame game({.seed = soak::Seed(), .save = playtest::SaveFor({.profile = playtest::Profile::Maxed})});
  playtest::EnterMenu(game);
  const auto pieces = DataBase::GetRoleData().EquipageMap;

  Gauge objects("objects, timers and tasks among them"), tweens("tweens"), memory("bytes in use");
  for (int run = 0; run < runs; ++run) {
    PlayOnce(game, run / kRunsPerLevel, longestSeconds);
    DataBase::GetRoleData().EquipageMap = pieces;  // The loot would grow, and rightly so.
    objects.Note(engine::LiveObjectCount());
    tweens.Note(engine::TheTweens().Count());
    memory.Note(AllocatedBytes());
  }
  objects.ExpectFlat(0);
  tweens.ExpectFlat(0);
  memory.ExpectFlat(kMostBytesPerRun);
  EXPECT_EQ(faults.Count(), 0);
}

}  // namespace
