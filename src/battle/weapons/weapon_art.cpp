/*
 * Builds a weapon's art on the first request for its category and hands out the same entry
 * afterwards, whatever level asks.
 */
#include "battle/weapons/weapon_art.h"

#include <unordered_map>

#include "engine/core/service.h"

namespace {

struct ArtByCategory {
  std::unordered_map<int, WeaponArt> art;
};

WeaponArt::Stage LoadStage(const std::string& name, const std::string& stage) {
  return {"skill/" + name + stage, ResourcesLoader::LoadAtlas("Skill_p/" + name + (stage.empty() ? "" : "/" + stage))};
}

}  // namespace

const WeaponArt& WeaponArt::Of(const PlanTable::SkillDetail& weapon) {
  const auto [entry, isNew] = engine::Service<ArtByCategory>().art.try_emplace(weapon.CategoryId);
  // Callers may keep this reference: adding entries to an unordered_map does not move those
  // already in it.
  WeaponArt& art = entry->second;
  if (!isNew) return art;

  const bool hasTwoStages = weapon.Type > 1;
  art.effectName = std::to_string(weapon.CategoryId);
  art.sound = "技能音效/" + weapon.Sound;
  // A two-stage weapon named X has its first stage at skill/X1 with frames from Skill_p/X/1; with
  // one stage it is skill/X and Skill_p/X.
  art.effect = LoadStage(weapon.Name, hasTwoStages ? "1" : "");
  if (hasTwoStages) art.impact = LoadStage(weapon.Name, "2");
  if (!weapon.HitEffect.empty()) art.hitFrames = ResourcesLoader::LoadAtlas("HitEffect_p/" + weapon.HitEffect);
  return art;
}
