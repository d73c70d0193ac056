/*
 * Adds up bonuses from the saved talents, the chosen role's level and the worn equipment. Each
 * source has its own Add overload, which maps its columns onto the shared fields; worn pieces are
 * first summed among themselves and then merged. The full sum is worked out anew at each call from
 * the save and GlobalConfig, so it follows any change to either.
 */
#include "gamedata/item_attribute.h"

#include "gamedata/global_config.h"
#include "gamedata/save/data_base.h"
#include "gamedata/tables/config_manager.h"

namespace {

void Add(ItemAttribute& sum, const PlanTable::TalentDetail& talent) {
  sum.AtkAdd += talent.ATKAdd;
  sum.HpCoefficient += talent.Hp;
  sum.IntervalAdd += talent.IntervalAdd;
  sum.GoldAdd += talent.GoldAdd;
  sum.ExpAdd += talent.ExpAdd;
  sum.ScopeAdd += talent.ScopeAdd;
  sum.MoveSpeed += talent.MoveSpeed;
  sum.HpAdd += talent.HpAdd;
  sum.MagicAdd += talent.MagicAdd;
}

void Add(ItemAttribute& sum, const PlanTable::RoleUpgrade& role) {
  // HarmAdd raises every kind of damage, ElementAdd only the four elements. With HarmAdd 5,
  // ElementAdd 10 and IceAdd 3, ice gains 18, while physical gains 5 plus its own PhysicalAdd.
  const int everyElement = role.ElementAdd + role.HarmAdd;
  sum.PhysicalAtkAdd += role.PhysicalAdd + role.HarmAdd;
  sum.IceAtkAdd += role.IceAdd + everyElement;
  sum.PoisonAtkAdd += role.PoisonAdd + everyElement;
  sum.FireAtkAdd += role.FireAdd + everyElement;
  sum.ThunderAtkAdd += role.ThunderAdd + everyElement;
  sum.ExpAdd += role.ExpAdd;
  sum.IntervalAdd += role.IntervalAdd;
  sum.DurationAdd += role.Duration;
  sum.CastRange += role.CastRange;
  sum.DmgRange += role.DmgRange;
  sum.HpAdd += role.HpAdd;
  sum.ScopeAdd += role.Scope;
}

void Add(ItemAttribute& sum, const ItemAttribute& worn) {
  // Life changes fields here: a sum of pieces holds it in Hp, the full sum in HpCoefficient. Only
  // the fields that the sum of pieces fills are carried over, so a new equipment bonus has to be
  // added in both places.
  sum.HpCoefficient += worn.Hp;
  sum.AtkAdd += worn.AtkAdd;
  sum.DefAdd += worn.DefAdd;
  sum.ExpAdd += worn.ExpAdd;
  sum.IntervalAdd += worn.IntervalAdd;
  sum.Crit += worn.Crit;
  sum.Damage += worn.Damage;
  sum.HpAdd += worn.HpAdd;
  sum.MoveSpeed += worn.MoveSpeed;
  sum.DurationAdd += worn.DurationAdd;
}

// Null while no role is chosen or the save does not own it. The entry found is role id and level,
// which together pick the upgrade row.
const PlanTable::RoleUpgrade* UpgradeOfChosenRole(const Data::RoleData& save) {
  if (!GlobalConfig::RoleInformation) return nullptr;
  const auto owned = save.RoleGradeMap.find(GlobalConfig::RoleInformation->Id);
  if (owned == save.RoleGradeMap.end()) return nullptr;
  return PlanTable::ConfigManager::GetRoleUpgrade(owned->first, owned->second);
}

}  // namespace

ItemAttribute ItemAttribute::GetSum() {
  const Data::RoleData& save = DataBase::GetRoleData();
  ItemAttribute sum;
  for (const auto& [categoryId, level] : save.TalentLevelMap) {
    if (const auto* talent = PlanTable::ConfigManager::GetTalentDetail(categoryId, level)) Add(sum, *talent);
  }
  if (const auto* role = UpgradeOfChosenRole(save)) Add(sum, *role);
  Add(sum, GetSum(GlobalConfig::Equipages));
  return sum;
}

ItemAttribute ItemAttribute::GetSum(std::span<const PlanTable::Equip* const> equips) {
  ItemAttribute sum;
  for (const PlanTable::Equip* equip : equips) {
    // The list may have gaps; a null entry adds nothing.
    if (!equip) continue;
    sum.Hp += equip->HP;
    sum.AtkAdd += equip->ATK;
    sum.DefAdd += equip->Def;
    sum.ExpAdd += equip->ExpAdd;
    sum.IntervalAdd += equip->IntervalAdd;
    sum.Crit += equip->Crit;
    sum.Damage += equip->Damage;
    sum.HpAdd += equip->HpAdd;
    sum.MoveSpeed += equip->MoveSpeed;
    sum.DurationAdd += equip->Duration;
  }
  return sum;
}
