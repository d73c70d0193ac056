/*
 * The hero's maximum health is an attribute, and damage is kept beside it as a loss, so a higher
 * maximum also raises the current health. Experience runs from AddExp through Upgrade, which moves
 * the hero on to the row of its new grade, to UpdateAllAttribute, which adds that row's gain to
 * the attributes. OnCreate finds the nodes and the first row, and OnStart begins the regeneration.
 * SetGameInfo has to come before any call that reports to the controller, such as AddExp or a
 * deadly hit.
 */
#include "battle/hero/player_info.h"

#include <algorithm>

#include "battle/arena.h"
#include "battle/enemies/enemy_spawn.h"
#include "battle/hero/player_motor.h"
#include "battle/run/game_info.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/extend.h"
#include "foundation/utils/nodes.h"
#include "gamedata/item_attribute.h"
#include "gamedata/tables/config_manager.h"
#include "shell/resources/resource_manager.h"
#include "shell/ui/ui_manager.h"
#include "shell/widgets/move_stick.h"

using PlanTable::HeroData;
using PlanTable::ConfigManager::GetConfigById;
using Stat = PlayerAttribute::Type;

namespace {

constexpr float kRegenerationMills = 1000;
constexpr float kInvincibleMills = 3000;
constexpr double kHarmlessDamage = 0.1;

}  // namespace

void PlayerInfo::SetGameInfo(GameInfo& gameInfo) {
  _gameInfo = gameInfo;
  PlayerMotor& motor = GetNode().Get<PlayerMotor>();
  MoveStick& stick = gameInfo.GetNode().Get<MoveStick>("SteeringWheelArea/SteeringWheel");
  stick.dragDirection.Replace(motor, [&motor](engine::Vec2 direction) { motor.StartMove(direction); });
}

// Only the difference between the rows is added, since weapons and books have raised the same values.
void PlayerInfo::UpdateAllAttribute() {
  // With a row of 100 and 20 from a weapon the value is 120. A next row of 130 adds 30 and makes
  // it 150, so the weapon's 20 survive.
  Attribute.Hp += _heroData->HP - _oldHeroData.HP;
  Attribute.Atk += _heroData->ATK - _oldHeroData.ATK;
  Attribute.Def += _heroData->Def - _oldHeroData.Def;
  Attribute.MoveSpeed += _heroData->MoveSpeed - _oldHeroData.MoveSpeed;
  Attribute.Heal += _heroData->Heal - _oldHeroData.Heal;
  Attribute.Scope += _heroData->Scope - _oldHeroData.Scope;
  // Without this copy the next call would add the same difference again.
  _oldHeroData = *_heroData;

  // Scope reaches out from the centre, and the box needs its full side: a scope of 3 makes a box
  // of 6.
  _scopeColl->size = engine::Vec2(2 * Attribute.GetNumber(Stat::Scope));
  _gameInfo->UpdatePlayerInfo(Attribute);
  UpdateBlood();
}

void PlayerInfo::AddExp(int exp) {
  if (GlobalConfig::IsPause) return;
  // The fraction is cut off before the run's own coefficient multiplies: 3 points at a factor of
  // 1.25 give 3, and a coefficient of 2 then makes 6, not 7.
  const auto gained = static_cast<int>(exp * Extend::Coefficient(Attribute.ExpCoefficient));
  GlobalConfig::Exp += GlobalConfig::ExpCoefficient * gained;
  if (GlobalConfig::Exp >= _heroData->Exp) {
    Upgrade();
    // This runs once after all the grades, as the difference between the rows covers several steps
    // together.
    UpdateAllAttribute();
  }
  _gameInfo->UpdateExpAndLevel(_heroData->Exp);
}

void PlayerInfo::HarmByEnemyName(float atk) {
  if (_isInvincible || GlobalConfig::IsPause) return;
  const float damage = MonsterAtkCoefficient * atk - Attribute.GetNumber(Stat::Def);
  // The test also stops negative damage, which would otherwise heal a hero whose defence exceeds
  // the attack.
  if (damage <= kHarmlessDamage) return;
  _lossHp += damage;
  UpdateBlood();
  if (_lossHp >= Attribute.GetNumber(Stat::Hp)) _gameInfo->GameOverCount(false);
}

void PlayerInfo::Resurgence() {
  _lossHp = 0;
  UpdateBlood();
  _isInvincible = true;
  UIManager::NewTask(this, TaskHelper::Mills(kInvincibleMills), [this] { _isInvincible = false; });
}

void PlayerInfo::StopInjuredAnim() const { GetNode().Get<PlayerMotor>().StopInjuredAnim(); }

void PlayerInfo::StartGame() const { _gameInfo->StartGame(); }

void PlayerInfo::UpdateGold(int cnt) const { _gameInfo->AddGoldNumber(cnt); }

void PlayerInfo::UpdateDiamond(int cnt) const { _gameInfo->AddDiamondNumber(cnt); }

void PlayerInfo::AddSkill(int categoryId) {
  _arsenal.AddSkill(categoryId);
  // The bar shows a share of the maximum health, which the new weapon may have changed.
  UpdateBlood();
}

void PlayerInfo::AddMagicBook(int categoryId) {
  _arsenal.AddMagicBook(categoryId);
  UpdateBlood();
}

void PlayerInfo::OnCreate() {
  const engine::Node& node = GetNode();
  _bloodSR = node.Get<engine::SpriteRenderer>("Head/Blood/Item");
  // The width is read before the first UpdateBlood, which overwrites it.
  _bloodMax = _bloodSR->size.x;
  _scopeColl = node.Get<engine::BoxCollider>("Center");
  _enemySpawn = node.Get<EnemySpawn>("../EnemyRoot");

  _heroData = GetConfigById<HeroData>(GlobalConfig::Grade);
  // This holds the bonuses of the items only. The values of the grade's row come in through
  // UpdateAllAttribute.
  Attribute = PlayerAttribute::FromBonuses(ItemAttribute::GetSum());
  UIManager::SetUI(*node.Parent(), UIManager::UIType::PlayerCanvas, false);
  _launcher.Init();
  _superSkills.Init();
}

void PlayerInfo::OnStart() {
  Arena::AddRunTask(this, TaskHelper::Mills(kRegenerationMills), [this](auto) { Regenerate(); });
}

void PlayerInfo::OnDestroy() {
  ResourceManager::Clear();
  UtilsExtend::CloseAllChild(GetNode().Get("../Recycle"), true);
}

// Several grades in one gain leave a single choice open. At the last grade experience only piles up.
void PlayerInfo::Upgrade() {
  while (GlobalConfig::Exp >= _heroData->Exp) {
    const HeroData* next = GetConfigById<HeroData>(GlobalConfig::Grade + 1);
    if (!next) return;
    UIManager::PlayAudioClip("升级");
    ++GlobalConfig::Grade;
    _enemySpawn->UpdateBrushMon();
    _gameInfo->Upgrade();
    // The price is that of the grade being left, so it is paid before the row moves on. With 250
    // points and prices of 100 and 120, the hero rises two grades and keeps 30.
    GlobalConfig::Exp -= _heroData->Exp;
    _heroData = next;
  }
}

void PlayerInfo::Regenerate() {
  if (GlobalConfig::IsPause || Attribute.Heal <= 0 || _lossHp <= 0) return;
  // The loss stops at zero, or healing would lift the health above its maximum.
  _lossHp = std::max(0.f, _lossHp - Attribute.GetNumber(Stat::Heal));
  UpdateBlood();
}

void PlayerInfo::UpdateBlood() const {
  // A hit can take more than was left, so the health is held at zero to keep the width from
  // turning negative.
  _bloodSR->size.x = _bloodMax * std::max(Hp(), 0.f) / Attribute.GetNumber(Stat::Hp);
}
