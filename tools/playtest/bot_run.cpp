/*
 * Carries one run from its start to the result screen and back to the menu, and sums it up in a
 * RunReport. PlayRun lets the bot move until there is a result, taking pictures on the way, and
 * reads the report before it taps its way out. FaultCounter works apart from this, by standing in
 * the path of the log.
 */
#include "playtest/bot_run.h"

#include <algorithm>
#include <filesystem>

#include <fmt/core.h>

#include "battle/hero/player_info.h"
#include "battle/run/game_info.h"
#include "engine/core/log.h"
#include "gamedata/global_config.h"
#include "playtest/bot.h"

namespace playtest {
namespace {

constexpr int kShotGapSeconds = 15;
constexpr double kResultSeconds = 1;  // Until the result screen has come to rest.
constexpr double kLongestRunSeconds = 3600;

// What the loaders say when something is not there.
constexpr std::string_view kMissingAssetWords[] = {
    "not found", "Not Found", "can not find", " Failed", "图集资源不存在", "未找到动画素材", "frame img length is 0"};

bool IsFault(engine::LogLevel level, std::string_view line) {
  if (level == engine::LogLevel::Info) return false;
  // The search is case-sensitive, and the phrases are matched as they stand: "Load Failed" counts,
  // "LoadFailed" does not.
  const auto isSaid = [line](std::string_view words) { return line.find(words) != line.npos; };
  return level == engine::LogLevel::Exception || std::ranges::any_of(kMissingAssetWords, isSaid);
}

}  // namespace

RunReport PlayRun(HeadlessGame& game, const std::string& shotFolder) {
  const auto shoot = [&](std::string_view suffix) {
    if (shotFolder.empty()) return;
    std::filesystem::create_directories(shotFolder);
    // At second 75 this gives 0075.png, and 0075-result.png for the result.
    game.Shot(fmt::format("{}/{:04}{}.png", shotFolder, GlobalConfig::TimeCountInt, suffix));
  };

  const Run run = StartRun(game);
  // The deadline goes by the game's clock, which also runs on while the run's own seconds stand
  // still in a pause.
  const double deadline = game.Clock().RealSeconds() + kLongestRunSeconds;
  int nextShotSecond = kShotGapSeconds;
  for (Bot bot(game, run); !bot.HasResult(); bot.Play()) {
    if (game.Clock().RealSeconds() > deadline) {
      throw Failure(fmt::format("the run does not end; it stands at wave {}", run.info->LevelSchedule()));
    }
    // The continue still lets the bot move. A picture that falls due in a pause is taken after it,
    // and the next stays on the multiples of 15.
    if (GlobalConfig::TimeCountInt < nextShotSecond || GlobalConfig::IsPause) continue;
    shoot("");
    nextShotSecond += kShotGapSeconds;
  }
  game.ReleaseStick();
  game.Wait(kResultSeconds);
  shoot("-result");

  const RunReport report{.isSuccess = game.FindShown("OverCountCanvas/Success") != nullptr,
                         .seconds = GlobalConfig::TimeCountInt,
                         .waves = run.info->LevelSchedule(),
                         .grade = GlobalConfig::Grade,
                         .kills = run.hero->Attribute.EnemyDeathCount,
                         .gold = run.info->GoldNumber()};
  game.Tap(report.isSuccess ? "Success/Submit/Text" : "Fail/RestartBtn");
  game.Until("Horizantal/StartGame");
  return report;
}

std::string ToJson(const RunReport& report, int faults) {
  return fmt::format(R"({{"result":"{}","seconds":{},"waves":{},"grade":{},"kills":{},"gold":{},"faults":{}}})",
                     report.isSuccess ? "success" : "failure", report.seconds, report.waves, report.grade, report.kills,
                     report.gold, faults);
}

FaultCounter::FaultCounter() {
  // The sink holds a pointer to this object, so the destructor has to take it out again.
  engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
    if (IsFault(level, line)) ++_count;
    engine::PrintLogLine(level, line);
  });
}

FaultCounter::~FaultCounter() { engine::SetLogSink({}); }

}  // namespace playtest
