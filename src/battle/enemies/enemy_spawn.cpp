/*
 * Counts down to each wave and turns the entries of the chosen table row into placed, dressed and
 * initialised enemies. OnCreate gathers the nodes and the map's rows, from which OnStart then
 * picks one. SetGameInfo has to come before the first wave, which asks the game info for leave to
 * start. Waves reach Generate through GenerateByBrushMon, and each enemy gets its own copy of the
 * shared setting.
 */
#include "battle/enemies/enemy_spawn.h"

#include <algorithm>

#include <fmt/core.h>

#include "battle/arena.h"
#include "battle/enemies/enemy_status_info.h"
#include "battle/hero/player_info.h"
#include "battle/hero/player_motor.h"
#include "battle/run/game_info.h"
#include "battle/run_sprites.h"
#include "engine/core/random.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite_renderer.h"
#include "foundation/extend.h"
#include "gamedata/tables/config_manager.h"
#include "shell/ui/utils.h"

using engine::Node;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr int kNearestSpawn = 10;  // World units.
// Included in the range: a draw of whole numbers leaves out its upper bound, so the caller adds 1
// and gets 10 to 14.
constexpr int kFarthestSpawn = 14;
constexpr int kNumberDigits = 6;

// Puts the monster's sprite on a pooled enemy, with the shadow under its feet and the bar over its head.
void Dress(const Node& enemy, engine::Ref<engine::Sprite> sprite) {
  constexpr float kFeetShare = -0.43f;  // Of the sprite's height, from its centre.
  constexpr float kHeadShare = 0.58f;
  enemy.Get<engine::SpriteRenderer>("Icon").sprite = sprite;
  // Without a sprite, the shadow and the bar both sit at the enemy's centre. With one 2 units high
  // they go to -0.86 and 1.16.
  const float height = sprite ? sprite->size.y : 0;
  enemy.Get("Shadow").SetLocalPosition({0, height * kFeetShare, 0});
  enemy.Get("Head").SetLocalPosition({0, height * kHeadShare, 0});
}

}  // namespace

void EnemySpawn::SetGameInfo(GameInfo& gameInfo) { _setting.gameInfo = gameInfo; }

void EnemySpawn::UpdateBrushMon() {
  // The last row that fits wins, so the order of the table matters: with rows for 1, 5 and 10,
  // grade 7 takes the row for 5. If none fits, the former choice stays.
  for (const PlanTable::BrushMon* row : _ordinaryList) {
    if (row->RefreshLV <= GlobalConfig::Grade) _brushMon = row;
  }
}

void EnemySpawn::GenerateByBrushMon(const PlanTable::BrushMon& brushMon) {
  // The pause is tested first, so that a paused run does not touch the level's schedule.
  if (GlobalConfig::IsPause || !_setting.gameInfo->AddLevelSchedule()) return;
  for (const std::string& entry : brushMon.Mon) {
    const auto [monsterId, count] = Extend::SplitAttribute(entry);
    const auto* monster = PlanTable::ConfigManager::GetConfigById<PlanTable::Monster>(monsterId);
    if (!monster || std::ranges::count(entry, '#') != 1) return;
    Generate(*monster, count, MonsterType::Ordinary);
  }
}

void EnemySpawn::Generate(const PlanTable::Monster& monster, int number, MonsterType type) {
  if (number <= 0) return;
  const auto sprite = RunSprites::Monster(monster.Image);
  // The numbers run per monster, not per kind: a boss and an ordinary enemy with the same Id share
  // a counter.
  const std::string counter = fmt::format("enemy-{}", monster.Id);
  for (const Vec3 position : GeneratePosToNorm(number)) {
    Node& enemy = Arena::Take(AddressOf(type), GetNode());
    enemy.SetPosition({position.x, position.y, Arena::kDepth});
    Dress(enemy, sprite);
    enemy.Get<EnemyStatusInfo>().InitInfo(monster, type, _setting);
    enemy.name = fmt::format("{}-{}-{}", NameOf(type), monster.Id, Utils::GenerateAutoId(counter, kNumberDigits));
  }
}

std::vector<Vec3> EnemySpawn::GeneratePosToNorm(int number) const {
  const Vec2 ahead = engine::Normalized(_playerMotor->Dir);
  if (ahead == Vec2(0)) return GeneratePos(number);

  std::vector<Vec3> positions;
  for (const float degrees : PlayerInfo::GetAngleList(number)) {
    const float distance = engine::Random::Range(kNearestSpawn, kFarthestSpawn + 1);
    // The base vector points to the right of the hero's way, so an angle of 90 degrees is straight
    // ahead.
    positions.push_back(_playerMotor->pos + Vec3(engine::Turned({ahead.y, -ahead.x}, degrees) * distance, 0));
  }
  return positions;
}

// Kept oddity: the rows are measured from a point near the bottom of the screen, so those above start in view.
std::vector<Vec3> EnemySpawn::GeneratePos(int number) const {
  struct Side {
    glm::ivec2 outward;
    glm::ivec2 along;
  };
  constexpr Side kSides[] = {{{0, 1}, {1, 0}}, {{0, -1}, {-1, 0}}, {{-1, 0}, {0, 1}}, {{1, 0}, {0, -1}}};
  constexpr float kStartHeight = 100;
  constexpr int kPerRow = 3;
  constexpr glm::ivec2 kStepsPerScreen{10, 4};

  const engine::Camera& camera = engine::Camera::Main();
  const Vec3 center = camera.WorldToScreen(camera.GetNode().Position());
  const glm::ivec2 step = _screenSize / kStepsPerScreen;
  const Side& side = kSides[engine::Random::Range(0, static_cast<int>(std::size(kSides)))];

  std::vector<Vec3> positions;
  for (int i = 0; i < number; ++i) {
    const int row = i / kPerRow + 1;
    const int place = i % kPerRow + 1;
    // The zero in each direction drops the other axis. Enemy 4 gets row 2 and place 2: above a
    // 1000 by 800 screen, with steps of 100 by 200, its offset is (200, 400 + 400).
    const Vec2 offset = side.outward * (_screenSize / 2 + step * row) + side.along * step * place;
    positions.push_back(camera.ScreenToWorld({Vec2(center.x, kStartHeight) + offset, center.z}));
  }
  return positions;
}

void EnemySpawn::OnCreate() {
  const Node& node = GetNode();
  _screenSize = engine::Screen::Size();
  _playerMotor = node.Get<PlayerMotor>("../Player");
  _setting.playerInfo = node.Get<PlayerInfo>("../Player");
  _setting.itemRoot = node.Get("../ItemRoot");
  _setting.weaponRoot = node.Get("WeaponRoot");
  _setting.recycleTf = node.Get("../Recycle");

  _ordinaryList = PlanTable::ConfigManager::GetConfigList<PlanTable::BrushMon>();
  std::erase_if(_ordinaryList, [](const auto* row) { return row->MapGroup != GlobalConfig::Level->MapGroup; });
}

void EnemySpawn::LateUpdate(float seconds) {
  if (GlobalConfig::IsPause || !_brushMon) return;
  _coolTime -= seconds;
  if (_coolTime >= 0) return;
  // Set before the wave is tried, so a wave that is held back waits a whole interval for its next
  // try.
  _coolTime = _brushMon->Time;
  GenerateByBrushMon(*_brushMon);
}
