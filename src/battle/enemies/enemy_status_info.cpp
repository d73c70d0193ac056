/*
 * Takes a hit in two steps: DeductHpAnim subtracts the defence and starts the display, and
 * DeductHp later lowers the hit points by the value that the first step returned. The bar
 * therefore runs ahead of the real hit points while an animation plays. Update runs only while the
 * bar is moving. Bars shown for wounds share one list, which hides the oldest to make room.
 */
#include "battle/enemies/enemy_status_info.h"

#include <algorithm>

#include <fmt/core.h>

#include "battle/enemies/drops.h"
#include "battle/enemies/enemy_motor.h"
#include "battle/enemies/enemy_rules.h"
#include "battle/enemies/hit_text.h"
#include "battle/hero/player_info.h"
#include "battle/run/game_info.h"
#include "engine/draw/sprite_renderer.h"
#include "gamedata/global_config.h"
#include "shell/ui/ui_manager.h"

using engine::FramePass;

namespace {

constexpr int kRangedSort = 1;
constexpr float kBarRate = 3;  // The share of the way that the bar would cover in a second.
constexpr float kBarRestsWithinSquared = 0.001f;
constexpr int kDeathSoundLimitSeconds = 2;

}  // namespace

void EnemyStatusInfo::InitInfo(const PlanTable::Monster& monster, MonsterType type, const EnemySetting& setting) {
  _monster = &monster;
  _monsterType = type;
  _setting = setting;
  _maxHp = _hp = EnemyRules::Hp(monster, *GlobalConfig::Level);
  _def = EnemyRules::Def(monster, *GlobalConfig::Level);

  HideWoundBar();
  _bloodSR->size.x = _bloodEnd = _bloodMax;
  SetRunning(FramePass::Update, false);

  // StartMove comes first, since it drops the attacks of the former life and would undo
  // InitAtkPlayer.
  _enemyMotor->StartMove(*setting.playerInfo, *setting.recycleTf);
  if (monster.MonSort == kRangedSort) _enemyMotor->InitAtkPlayer(monster, *setting.weaponRoot);
}

float EnemyStatusInfo::GetAtk() const { return EnemyRules::Atk(*_monster, *GlobalConfig::Level); }

// Kept oddity: the bar does not know of the losses that still wait for their animation.
float EnemyStatusInfo::DeductHpAnim(float dmg) {
  // A hit of 12 on a defence of 5 returns 7 and shows "-7". One below the defence shows nothing,
  // and a remainder under 1 still counts but gets no number.
  dmg -= _def;
  if (dmg < 0 || _hp < 0) return 0;

  _bloodEnd = std::max(_hp - dmg, 0.f) * _bloodMax / _maxHp;
  if (!_showsFullBar) ShowWoundBar();
  SetRunning(FramePass::Update, true);
  if (dmg >= 1) PlayHitText(fmt::format("-{}", static_cast<int>(dmg)));
  return dmg;
}

void EnemyStatusInfo::DeductHp(float hp) {
  // Below 0 the enemy is already dead, so later losses are ignored and Die runs once in a life.
  if (_hp < 0) return;
  _hp -= hp;
  if (_hp < 0) Die();
}

void EnemyStatusInfo::PlayHitText(std::string_view line) { HitText::Show(line, *_hitTextParent, *_setting.recycleTf); }

void EnemyStatusInfo::OnCreate() {
  const engine::Node& node = GetNode();
  _enemyMotor = node.Get<EnemyMotor>();
  _hitTextParent = node.Get("dmg");
  _head = node.Get("Head");
  // Read from the template here, because showing and hiding the bar changes this state later.
  _showsFullBar = _head->IsActiveSelf();
  _bloodSR = _head->Get<engine::SpriteRenderer>("Blood/Item");
  _bloodMax = _bloodSR->size.x;
}

void EnemyStatusInfo::Update(float seconds) {
  float& width = _bloodSR->size.x;
  const float left = _bloodEnd - width;
  width += left * seconds * kBarRate;
  if (left * left <= kBarRestsWithinSquared) SetRunning(FramePass::Update, false);
}

void EnemyStatusInfo::ShowWoundBar() {
  auto& bars = engine::Service<WoundBars>();
  // Splicing moves the entry to the newest end and keeps its iterator valid.
  if (_woundBar) return bars.splice(bars.end(), bars, *_woundBar);
  if (!IsLive()) return;
  if (bars.size() == kMostWoundBars) bars.front()->HideWoundBar();
  _woundBar = bars.insert(bars.end(), this);
  _head->SetActive(true);
}

void EnemyStatusInfo::HideWoundBar() {
  if (!_woundBar) return;
  engine::Service<WoundBars>().erase(*std::exchange(_woundBar, std::nullopt));
  // Update stops here, so the width jumps to its goal instead of staying halfway.
  _bloodSR->size.x = _bloodEnd;
  SetRunning(FramePass::Update, false);
  _head->SetActive(false);
}

void EnemyStatusInfo::Die() {
  const engine::Vec3 position = GetNode().Position();
  UIManager::PlayAudioClip("怪物死亡", kDeathSoundLimitSeconds);
  _setting.playerInfo->AddExp(_monster->Exp);
  Drops::DropItem(*_monster, position, *_setting.itemRoot);
  ++_setting.playerInfo->Attribute.EnemyDeathCount;
  if (_monsterType == MonsterType::Boss) _setting.gameInfo->BossDeath();
  Drops::DropEquipage(*_monster, position, *_setting.itemRoot);

  while (_hitTextParent->ChildCount() > 0) _hitTextParent->Child(0).Get<HitText>().ReturnToPool();
  // The enemy itself goes to the pool last, under the address that it was taken from.
  _enemyMotor->StopMove();
  _enemyMotor->PutTf(AddressOf(_monsterType));
}
