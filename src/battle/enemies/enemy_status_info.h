#pragma once

#include <list>
#include <optional>
#include <string_view>

#include "battle/enemies/enemy_setting.h"
#include "gamedata/tables/world_rows.h"

namespace engine {
class SpriteRenderer;
}
class EnemyMotor;

// An enemy's life: its hit points and defence, its health bar and damage numbers, and its death with the rewards.
// It lives on at exactly 0 hit points. A template that hides "Head" shows the bar from the first wound on.
class EnemyStatusInfo final : public engine::Component {
 public:
  // More such bars than this would be one red smear, so only the last wounded have theirs.
  static constexpr std::size_t kMostWoundBars = 256;

  // Starts a new life of a pooled enemy, which keeps nothing of the last.
  void InitInfo(const PlanTable::Monster& monster, MonsterType type, const EnemySetting& setting);

  const PlanTable::Monster& GetMonster() const { return *_monster; }
  MonsterType GetType() const { return _monsterType; }
  float GetAtk() const;
  float GetMoveSpeed() const { return _monster->MoveSpeed; }
  float Hp() const { return _hp; }

  // Shows a hit on the bar and as a number, and returns what the defence leaves of it. DeductHp then takes that away,
  // at once or when an animation has played.
  float DeductHpAnim(float dmg);
  void DeductHp(float hp);

  void PlayHitText(std::string_view line);

 private:
  // The enemies that show a bar for a wound, from the oldest wound to the newest.
  struct WoundBars : std::list<EnemyStatusInfo*> {};

  void OnCreate() override;
  void OnDisable() override { HideWoundBar(); }
  void Update(float seconds) override;
  void ShowWoundBar();
  void HideWoundBar();
  void Die();

  const PlanTable::Monster* _monster = nullptr;
  MonsterType _monsterType = MonsterType::Ordinary;
  float _maxHp = 0;
  float _hp = 0;
  float _def = 0;
  EnemySetting _setting;
  engine::Ref<EnemyMotor> _enemyMotor;
  engine::Ref<engine::Node> _hitTextParent;

  engine::Ref<engine::Node> _head;
  engine::Ref<engine::SpriteRenderer> _bloodSR;
  bool _showsFullBar = false;
  std::optional<WoundBars::iterator> _woundBar;
  float _bloodMax = 0;  // The bar's full width.
  float _bloodEnd = 0;  // The width that it eases to.
};
