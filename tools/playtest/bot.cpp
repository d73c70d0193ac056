/*
 * Plays a run move by move: it taps a card when the run offers a choice, and otherwise looks at
 * the scene, steers the stick and fires a super skill. Each look builds a fresh Surroundings with
 * the hero at the origin, which the steering then turns into a direction. Between moves the bot
 * keeps its last heading, the tracked shots, and the boss with the health and second of its last
 * real loss. The look has to come first in a move, since it finds the boss that the stalemate test
 * reads.
 */
#include "playtest/bot.h"

#include <algorithm>
#include <array>

#include "battle/enemies/enemy_rules.h"
#include "battle/enemies/enemy_spawn.h"
#include "battle/enemies/enemy_status_info.h"
#include "battle/hero/player_info.h"
#include "battle/run/game_info.h"
#include "battle/run/option_draw.h"
#include "battle/run/super_skill.h"
#include "battle/weapons/weapon_rules.h"
#include "engine/core/parse.h"
#include "engine/physics/collider.h"
#include "gamedata/global_config.h"
#include "gamedata/tables/config_manager.h"

namespace playtest {
namespace {

using engine::Node;
using engine::Vec2;
using Attribute = PlayerAttribute::Type;

constexpr double kMoveSeconds = 0.1;
constexpr double kReadingSeconds = 0.5;  // Until the cards of a choice have come to rest.

// In screen units.
constexpr float kSight = 500;
constexpr float kLootSight = 600;

// A fight gets nowhere when the boss has not lost this share of its health in so long.
constexpr float kProgressShare = 0.1f;
constexpr int kPatienceSeconds = 60;

// How much it likes each weapon and book, by category from 1 on. The next level of what it has counts for more.
constexpr std::array kWeaponLiking{8, 7, 4, 7, 2, 8, 3, 6, 9, 3, 6, 7, 6, 3, 8, 6, 3};
constexpr std::array kBookLiking{9, 3, 3, 2, 2, 2, 2, 7, 7, 8, 3, 8, 2};
constexpr int kLikingOfOwned = 2;

// The last part of the card's name is the category, which counts from 1 and so is shifted to index
// the tables. A weapon of category 2 scores 7, or 9 once the hero owns it, which equals a new
// weapon of category 9.
int LikingOf(const Node& card, const PlayerInfo& hero) {
  const auto parts = engine::Split(card.name, '-');
  const int category = engine::ToNumber<int>(parts.back()).value();
  if (parts.front() == UpgradeOption::magicBookPrefix) return kBookLiking.at(category - 1);
  return kWeaponLiking.at(category - 1) + (hero.SkillDic().contains(category) ? kLikingOfOwned : 0);
}

float RadiusOf(const Node& node) { return node.Get<engine::CircleCollider>().radius * node.LocalScale().x; }

}  // namespace

void Bot::Play() {
  if (_run.info->GetState() == GameInfo::State::Choosing) return Choose();

  const Surroundings around = Look();
  // A stalemate needs a boss, and a look that finds a boss also sets the prey, so the prey can be
  // dereferenced here.
  if (IsStalemate()) {
    // Only the beginning of a touch hurts, so it backs off after each.
    const bool isTouching = glm::length(around.prey->place) < around.prey->reach;
    Walk(isTouching ? -around.prey->place : around.prey->place);
  } else {
    Walk(Steer(around, _heading));
    UseSuperSkill(around);
  }
  _game.Wait(kMoveSeconds);
}

bool Bot::HasResult() const { return _run.info->GetState() == GameInfo::State::Result; }

void Bot::Choose() {
  _game.ReleaseStick();
  _game.Wait(kReadingSeconds);
  // The run may have ended during the wait, and then there is no card left to pick.
  if (HasResult()) return;

  const Node* best = nullptr;
  for (const Node& card : _run.info->GetNode().Get("UploadCanvas/Select").Children()) {
    if (!card.IsActive() || card.Get("Disable").IsActive()) continue;
    // The comparison is strict, so the first of equally liked cards wins.
    if (!best || LikingOf(card, *_run.hero) > LikingOf(*best, *_run.hero)) best = &card;
  }
  if (!best) throw Failure("a choice offers nothing");
  _game.Tap(*best);
}

// Each is used as soon as there is a fight. The dash follows the stick, and so the safest way.
void Bot::UseSuperSkill(const Surroundings& around) {
  if (around.chasers.empty() || _run.info->GetState() != GameInfo::State::Running) return;
  for (const Node& button : _run.info->GetNode().Get("GameInfo/SuperSkill").Children()) {
    // At most one skill is used in a move. The stick already points the new way, because Walk ran
    // before.
    if (button.IsActive() && button.Get<SuperSkill>().IsReady()) return _game.Tap(button);
  }
}

// A frozen run waits for the stick.
void Bot::Walk(Vec2 direction) {
  if (direction != Vec2(0)) {
    // Only a real direction replaces the heading, so a frozen run that gets a zero direction is
    // pushed along the last one.
    _heading = engine::Normalized(direction);
  } else if (_run.info->GetState() != GameInfo::State::Frozen) {
    return _game.ReleaseStick();
  }
  _game.HoldStick(_heading);
}

bool Bot::IsStalemate() {
  const float hp = _boss ? _boss->Get<EnemyStatusInfo>().Hp() : 0;
  const float fullHp = _boss ? EnemyRules::Hp(_boss->Get<EnemyStatusInfo>().GetMonster(), *GlobalConfig::Level) : 0;
  // The mark moves when there is no boss, when health is above it, as with a new boss, or when a
  // tenth of full health is gone. With 1000 at full and a mark of 800, a fall to 750 changes
  // nothing, while 690 sets a new mark and restarts the clock. Small wounds therefore add up.
  if (!_boss || hp > _bossHp || hp <= _bossHp - kProgressShare * fullHp) {
    _bossHp = hp;
    _progressSecond = GlobalConfig::TimeCountInt;
  }
  return GlobalConfig::TimeCountInt - _progressSecond > kPatienceSeconds;
}

Surroundings Bot::Look() {
  const PlayerInfo& hero = *_run.hero;
  Surroundings around;
  around.heroSpeed = hero.Attribute.GetNumber(Attribute::MoveSpeed);
  around.shootsAlongItsWay =
      hero.SkillDic().contains(WeaponRules::kSoulThorn) || hero.SkillDic().contains(WeaponRules::kFireball);
  LookAtMonsters(around);
  LookAtShots(around);
  LookAtLoot(around);
  return around;
}

void Bot::LookAtMonsters(Surroundings& around) {
  _boss = nullptr;
  for (Node& node : _run.spawner->GetNode().Children()) {
    const auto* monster = node.Find<EnemyStatusInfo>();
    if (!monster) continue;
    const bool isBoss = monster->GetType() == MonsterType::Boss;
    const float distance = glm::length(PlaceOf(node));
    // A boss is prey at any distance, and once it is met no ordinary monster replaces it. Until
    // then the nearest monster is prey, even out of sight: a lone one at 800 becomes prey but no
    // chaser.
    const bool isPrey = isBoss || (!_boss && (!around.prey || distance < glm::length(around.prey->place)));
    if (!isPrey && distance > kSight) continue;

    const Surroundings::Chaser chaser{ThreatOf(node, monster->GetAtk()),
                                      EnemyRules::Speed(monster->GetMonster(), *GlobalConfig::Level)};
    if (distance <= kSight) around.chasers.push_back(chaser);
    if (isPrey) around.prey = chaser;
    if (isBoss) _boss = node;
  }
}

// A shot is named by its monster.
void Bot::LookAtShots(Surroundings& around) {
  _shots.BeginLook(_game.Clock().RealSeconds());
  for (const Node& node : _run.spawner->GetNode().Get("WeaponRoot").Children()) {
    // This relies on each shot's name being the number of a row in the monster table.
    const auto& monster =
        *PlanTable::ConfigManager::GetConfigById<PlanTable::Monster>(engine::ToNumber<int>(node.name).value());
    around.shots.push_back({ThreatOf(node, EnemyRules::Atk(monster, *GlobalConfig::Level)),
                            _shots.Follow(node, _run.world->WorldToLocal(node.Position()))});
  }
}

void Bot::LookAtLoot(Surroundings& around) const {
  // The limit shrinks to each nearer drop, so drops at 400, 250 and 300 leave the one at 250.
  // Drops whose collider is off are passed over.
  float nearest = kLootSight;
  for (const Node& drop : _run.world->Get("ItemRoot").Children()) {
    const Vec2 place = PlaceOf(drop);
    if (glm::length(place) >= nearest || !drop.Get<engine::CircleCollider>().IsEnabled()) continue;
    nearest = glm::length(place);
    around.loot = place;
  }
}

Surroundings::Threat Bot::ThreatOf(const Node& node, float attack) const {
  const PlayerInfo& hero = *_run.hero;
  const float damage = std::max(attack - hero.Attribute.GetNumber(Attribute::Def), 0.f);
  // The last value is the share of the hero's present health that a hit takes. An attack of 30
  // against a defence of 10 takes 0.25 of 80 health, and the whole of 15. Defence above the attack
  // gives 0.
  return {PlaceOf(node), RadiusOf(node) + RadiusOf(hero.GetNode()), std::min(damage / hero.Hp(), 1.f)};
}

Vec2 Bot::PlaceOf(const Node& node) const {
  // The offset from the hero is turned into screen units, to be comparable with the sight limits.
  return (node.Position() - _run.hero->GetNode().Position()) * GlobalConfig::screenWorldRate;
}

}  // namespace playtest
