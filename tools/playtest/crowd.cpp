#include "playtest/crowd.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <span>
#include <vector>

#include <fmt/core.h>
#include <sys/resource.h>

#include "battle/enemies/enemy_spawn.h"
#include "battle/hero/player_info.h"
#include "battle/run/game_info.h"
#include "battle/weapons/skill_manager.h"
#include "engine/core/digest.h"
#include "engine/core/time.h"
#include "engine/draw/renderer.h"
#include "foundation/extend.h"
#include "gamedata/global_config.h"
#include "gamedata/tables/config_manager.h"
#include "playtest/run_setup.h"

namespace playtest {
namespace {

using PlanTable::ConfigManager::GetConfigList;

// The first role's own weapon and one of each element, so that every status effect is in play.
constexpr int kWeapons[] = {WeaponRules::kSoulThorn, WeaponRules::kBlizzard, WeaponRules::kPoisonBomb,
                            WeaponRules::kFireTornado, WeaponRules::kThunderArrow};

// Slow enough for a wide circle, and quick enough to keep the crowd inside it on the screen.
constexpr double kLapSeconds = 10;

// How long each tap on the way into the run, and the first touch of the stick, looks at its spot: far longer than a
// spot takes to settle. The way in then takes the same frames whatever the rules of settling, and so does everything
// after, down to the generator's draws and the physics steps, so that two builds play the same crowd.
constexpr double kLookSeconds = 1;

// The monsters of the level's last wave, each as often as the wave has it.
std::vector<const PlanTable::Monster*> LastWave(const PlanTable::Level& level) {
  auto rows = GetConfigList<PlanTable::BrushMon>();
  std::erase_if(rows, [&level](const auto* row) { return row->MapGroup != level.MapGroup; });
  std::vector<const PlanTable::Monster*> monsters;
  for (const std::string& entry : rows.back()->Mon) {
    const auto [id, count] = Extend::SplitAttribute(entry);
    monsters.insert(monsters.end(), count, PlanTable::ConfigManager::GetConfigById<PlanTable::Monster>(id));
  }
  return monsters;
}

// A run that is held at one size. It takes the place of the spawner's own waves, and so of the bosses that follow them.
class CrowdedRun {
 public:
  CrowdedRun(HeadlessGame& game, int enemies)
      : _game(game), _run(StartRun(game)), _wave(LastWave(*GlobalConfig::Level)), _size(enemies) {
    _run.spawner->SetEnabled(false);
    _run.hero->MonsterAtkCoefficient = 0;
    GlobalConfig::ExpCoefficient = 0;
    for (const int weapon : kWeapons) {
      for (int level = 0; level < SkillManager::kTopLevel; ++level) _run.hero->AddSkill(weapon);
    }
    _game.HoldStick(Heading());
  }

  // Returns the number of enemies that the frame began with.
  int RunFrame() {
    while (Enemies() < _size) _run.spawner->Generate(*_wave[_spawned++ % _wave.size()], 1, MonsterType::Ordinary);
    const int enemies = Enemies();
    _game.HoldStick(Heading());
    _game.RunFrame();
    if (_run.info->GetState() != GameInfo::State::Running) throw Failure("the crowded run has come to a halt");
    return enemies;
  }

  int Kills() const { return _run.hero->Attribute.EnemyDeathCount; }

 private:
  int Enemies() const { return _run.spawner->GetNode().ChildCount() - 1; }  // The first child holds their shots.
  static engine::Vec2 Heading() {
    return engine::Turned({1, 0}, static_cast<float>(360 * engine::Time().seconds / kLapSeconds));
  }

  HeadlessGame& _game;
  Run _run;
  std::vector<const PlanTable::Monster*> _wave;
  int _size;
  std::size_t _spawned = 0;
};

void CountDrawList(CrowdReport& report) {
  const auto batches = engine::Service<engine::Renderer>().LastFrame().Batches();
  int quads = 0;
  for (const engine::Batch& batch : batches) quads += static_cast<int>(batch.quads.size());
  report.batches = std::max(report.batches, static_cast<int>(batches.size()));
  report.quads = std::max(report.quads, quads);
}

// Of everything that the frame drew, where and how: two builds that play the same crowd give the same digest.
std::string DigestOfDrawList() {
  static_assert(sizeof(engine::Vertex) == 2 * sizeof(engine::Vec2) + sizeof(engine::PackedColor), "no padding");
  std::string drawn;
  const auto append = [&drawn]<class T>(std::span<const T> values) {
    const std::span<const std::byte> bytes = std::as_bytes(values);
    drawn.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  };
  for (const engine::Batch& batch : engine::Service<engine::Renderer>().LastFrame().Batches()) {
    drawn += batch.texture ? batch.texture->Name() : "";
    drawn += '\0';
    append(std::span(&batch.clip, 1));
    append(std::span(&batch.extent, 1));
    append(std::span(batch.quads));
  }
  return engine::Fingerprint(drawn);
}

double PeakMegabytes() {
  constexpr double kKilobytesPerMegabyte = 1024;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / kKilobytesPerMegabyte;
}

}  // namespace

std::string CrowdReport::Json() const {
  return fmt::format(R"({{"enemies": {}, "frames": {}, "median_ms": {:.3f}, "p99_ms": {:.3f}, "worst_ms": {:.3f}, )"
                     R"("batches": {}, "quads": {}, "peak_mb": {:.0f}, "first_frame": {}, "kills": {}, )"
                     R"("last_frame": "{}"}})",
                     enemies, frames, medianMs, p99Ms, worstMs, batches, quads, peakMb, firstFrame, kills, lastFrame);
}

CrowdReport MeasureCrowd(Setup setup, const CrowdPlan& plan) {
  using Clock = std::chrono::steady_clock;

  setup.save = SaveFor({.level = GetConfigList<PlanTable::Level>().back()->Id});
  setup.lookSeconds = kLookSeconds;
  HeadlessGame game(std::move(setup));
  EnterMenu(game);
  CrowdedRun run(game, plan.enemies);
  for (double seconds = 0; seconds < plan.gatherSeconds; seconds += HeadlessGame::kFrameSeconds) run.RunFrame();

  CrowdReport report{.enemies = std::numeric_limits<int>::max(), .frames = plan.frames};
  report.firstFrame = engine::Time().frame + 1;
  const int killsBefore = run.Kills();
  std::vector<double> milliseconds;
  for (int frame = 0; frame < plan.frames; ++frame) {
    const Clock::time_point start = Clock::now();
    report.enemies = std::min(report.enemies, run.RunFrame());
    milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    CountDrawList(report);
  }

  std::ranges::sort(milliseconds);
  report.medianMs = milliseconds[milliseconds.size() / 2];
  report.p99Ms = milliseconds[milliseconds.size() * 99 / 100];
  report.worstMs = milliseconds.back();
  report.kills = run.Kills() - killsBefore;
  report.lastFrame = DigestOfDrawList();
  report.peakMb = PeakMegabytes();
  if (!plan.shot.empty()) game.Shot(plan.shot);
  game.Stop();
  return report;
}

}  // namespace playtest
