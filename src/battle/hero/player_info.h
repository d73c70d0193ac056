#pragma once

#include "battle/hero/hero_super_skills.h"
#include "battle/weapons/arsenal.h"
#include "battle/weapons/weapon_launcher.h"
#include "engine/scene/component.h"
#include "gamedata/player_attribute.h"
#include "gamedata/tables/hero_rows.h"

namespace engine {
class BoxCollider;
class SpriteRenderer;
}  // namespace engine
class EnemySpawn;
class GameInfo;

// The hero of a run: its attributes, its growth by experience and its health. It is also the one door to its weapons,
// books and super skills, whose work it hands to an Arsenal, a WeaponLauncher and HeroSuperSkills.
class PlayerInfo final : public engine::Component {
 public:
  // Joins the run's controller, and takes over its stick.
  void SetGameInfo(GameInfo& gameInfo);

  // Brings the base attributes up to the current grade, and with them the magnet, the panel and the health bar.
  void UpdateAllAttribute();

  // Experience that arrives while the run stands still is lost.
  void AddExp(int exp);

  // Health. A revive restores it all and makes the hero invincible for three seconds.
  void HarmByEnemyName(float atk);
  void Resurgence();
  float Hp() const { return Attribute.GetNumber(PlayerAttribute::Type::Hp) - _lossHp; }
  void StopInjuredAnim() const;

  // Passed on to the controller.
  void StartGame() const;
  void UpdateGold(int cnt) const;
  void UpdateDiamond(int cnt) const;

  // Weapons and books; see Arsenal.
  void AddSkill(int categoryId);
  void AddMagicBook(int categoryId);
  const Arsenal::Weapons& SkillDic() const { return _arsenal.SkillDic(); }
  const Arsenal::Books& MagicBookDic() const { return _arsenal.MagicBookDic(); }
  const std::map<int, int>& SkillGetTime() const { return _arsenal.SkillGetTime(); }
  void AddSkillAtk(int categoryId, float weaponAtk) { _arsenal.AddSkillAtk(categoryId, weaponAtk); }
  float GetSkillCountAtk(int categoryId) const { return _arsenal.GetSkillCountAtk(categoryId); }
  float GetSumAtk() const { return _arsenal.GetSumAtk(); }

  // Their arithmetic; see WeaponRules.
  int GetSkillCoolTime(const PlanTable::SkillDetail& weapon) const { return WeaponRules::CoolTime(weapon, Attribute); }
  static std::vector<float> GetAngleList(int key) { return WeaponRules::FanAngles(key); }
  static int MultiplyCoefficient(int a, int b) { return WeaponRules::MultiplyCoefficient(a, b); }

  // Firing; see WeaponLauncher.
  void PlayAtk(const PlanTable::SkillDetail& weapon) { _launcher.PlayAtk(weapon); }
  void TargetAttack(engine::Node& tf, int duration, engine::Vec3 target, const std::string& tfAddress) {
    _launcher.TargetAttack(tf, duration, target, tfAddress);
  }
  engine::Node& GetSkillTf(std::string_view address, engine::Node& to) { return _launcher.GetSkillTf(address, to); }
  void PutSkillTf(std::string_view address, engine::Node& tf) { _launcher.PutSkillTf(address, tf); }

  // Aiming; see TargetPicker.
  engine::Vec3 GetLatelyTarget(engine::Vec3 from, float range) { return Targets().GetLatelyTarget(from, range); }
  engine::Node* GetLatelyTransform(engine::Vec3 from, float range) { return Targets().GetLatelyTransform(from, range); }
  engine::Node* GetRandomTarget(engine::Vec3 from, float range) { return Targets().GetRandomTarget(from, range); }
  engine::Vec3 GetRandomTargetPos(engine::Vec3 from, float range) { return Targets().GetRandomTargetPos(from, range); }
  TargetPicker::ByDistance GetLatelyTransformDic(engine::Vec3 from, float range, int number) {
    return Targets().GetLatelyTransformDic(from, range, number);
  }
  static constexpr auto& GetNewKey = TargetPicker::GetNewKey;
  static constexpr auto& GetMinKey = TargetPicker::GetMinKey;

  // Super skills; see HeroSuperSkills.
  void PlaySuperSkill(const PlanTable::SkillCategory& skill) { _superSkills.Play(skill); }
  bool AbsorbHit() { return _superSkills.AbsorbHit(); }

  // The collaborators, for each other.
  Arsenal& GetArsenal() { return _arsenal; }
  WeaponLauncher& GetLauncher() { return _launcher; }

  PlayerAttribute Attribute;
  float MonsterAtkCoefficient = 1;  // A factor on every attack that it suffers.

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void Upgrade();
  void Regenerate();
  void UpdateBlood() const;
  TargetPicker& Targets() { return _launcher.targets; }

  engine::Ref<GameInfo> _gameInfo;
  engine::Ref<EnemySpawn> _enemySpawn;
  engine::Ref<engine::BoxCollider> _scopeColl;  // The magnet.
  engine::Ref<engine::SpriteRenderer> _bloodSR;
  float _bloodMax = 0;  // The health bar's full width.

  const PlanTable::HeroData* _heroData = nullptr;  // The row of the current grade.
  PlanTable::HeroData _oldHeroData;                // The row that the base attributes include.
  float _lossHp = 0;
  bool _isInvincible = false;

  Arsenal _arsenal{*this};
  WeaponLauncher _launcher{*this};
  HeroSuperSkills _superSkills{*this};
};
