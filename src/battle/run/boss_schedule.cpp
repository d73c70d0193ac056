/*
 * Counts the waves of a level and sends in a boss at up to three of them. Init maps wave numbers
 * to bosses and places their markers along the slider. CountWave moves the count on, and at a wave
 * with a boss Announce shows the warning and brings the boss when it is over. From the warning
 * until EndBossFight the count stands still.
 */
#include "battle/run/boss_schedule.h"

#include <chrono>

#include "battle/enemies/enemy_spawn.h"
#include "battle/run_sprites.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/widgets/slider.h"
#include "gamedata/tables/config_manager.h"
#include "shell/ui/ui_manager.h"
#include "shell/widgets/rect_transform_extensions.h"

using engine::Slider;

namespace {

constexpr float kFlashSeconds = 0.5f;
constexpr int kFlashes = 10;
constexpr std::chrono::milliseconds kWarning{3000};

}  // namespace

void BossSchedule::Init(const PlanTable::Level& level, EnemySpawn& enemySpawn) {
  _enemySpawn = enemySpawn;
  // The last condition that is not zero sets the slider's length: 10, 20 and 0 give 20. The range
  // has to be set before the bosses are added, because AddBoss places the markers by it.
  const int lastWave = level.Conditions03   ? level.Conditions03
                       : level.Conditions02 ? level.Conditions02
                                            : level.Conditions01;
  GetNode().Get<Slider>().SetRange(0, lastWave);
  AddBoss(level.Boss01, level.Conditions01);
  AddBoss(level.Boss02, level.Conditions02);
  AddBoss(level.Boss03, level.Conditions03);
  ShowWaves();
}

bool BossSchedule::CountWave() {
  // The result tells the caller whether the wave was counted.
  if (_isBoss) return false;
  ++_levelSchedule;
  ShowWaves();
  if (_bossList.contains(_levelSchedule)) Announce(_levelSchedule);
  return true;
}

// The overlay goes with its boss, or it would hide the next warning.
void BossSchedule::EndBossFight() {
  _isBoss = false;
  // The tween has to go first, or it would raise the alpha again after it is set to zero.
  if (_flashing) _flashing->Kill();
  _bossBgCanvasGroup->alpha = 0;
}

void BossSchedule::Expose(engine::Fields& fields) { fields("warning", _bossBgCanvasGroup); }

void BossSchedule::AddBoss(int monsterId, int levelConditions) {
  const auto* boss = PlanTable::ConfigManager::GetConfigById<PlanTable::Monster>(monsterId);
  // The emplace is part of the test: if two bosses share a wave, the first keeps it and the second
  // gets neither an entry nor a marker.
  if (!boss || levelConditions <= 0 || !_bossList.emplace(levelConditions, boss).second) return;

  engine::Node& list = GetNode().Get("BossList");
  engine::Node& marker = ResourcesLoader::Instantiate("BossIcon", &list);
  marker.Get<engine::Image>("Icon").sprite = RunSprites::Monster(boss->Image);
  // On a list 300 wide, wave 10 of 20 shifts the marker by 150 from its place in the template.
  const float share = levelConditions / GetNode().Get<Slider>().Max();
  const engine::Vec2 along(RectTransformExtensions::GetWidth(list.GetRect()) * share, 0);
  marker.GetRect().SetAnchoredPosition(marker.GetRect().AnchoredPosition() + along);
}

// The boss comes on real time, even into a paused run.
void BossSchedule::Announce(int wave) {
  // Set at the warning and not at the spawn, so no wave is counted in between.
  _isBoss = true;
  _bossBgCanvasGroup->GetNode().Get("Banner").SetActive(true);
  // Ten loops of half a second take 5 seconds, longer than the 3 of the warning, so the flashing
  // goes on after the boss has come.
  _flashing =
      engine::AnimateTo(*_bossBgCanvasGroup, &engine::CanvasGroup::alpha, 1.f, kFlashSeconds).SetLoops(kFlashes);
  UIManager::NewTask(this, kWarning, [this, wave] {
    _bossBgCanvasGroup->GetNode().Get("Banner").SetActive(false);
    // Taking the entry out of the map hands over the boss and keeps it from being called twice.
    // The entry must exist, which CountWave has checked.
    _enemySpawn->Generate(*_bossList.extract(wave).mapped(), 1, MonsterType::Boss);
  });
}

void BossSchedule::ShowWaves() const {
  GetNode().Get<engine::Text>("Label/Number").SetText(std::to_string(_levelSchedule));
  GetNode().Get<Slider>().SetValue(_levelSchedule);
}
