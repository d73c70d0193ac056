/*
 * Carries out the operations on the save's contents: gold and stones, props, talents, map
 * progress, roles and owned pieces. The free functions reach the one save in use through
 * GetRoleData, and what they add to a count goes through AddClamped. Changes are made in memory
 * only, so they outlast the game only once Save has run.
 */
#include "gamedata/save/data_base.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "foundation/extend.h"
#include "foundation/utils/bytes.h"
#include "foundation/utils/collections.h"
#include "gamedata/global_config.h"
#include "gamedata/tables/config_manager.h"

namespace DataBase {
namespace {

constexpr int kDefaultUploadSelectSize = 5;

// A save or a server's reward may hold any number, and a fortune must not wrap round into a debt.
template <class T>
void AddClamped(T& count, T amount) {
  using Limits = std::numeric_limits<T>;
  // Compares with the room left before adding, since signed overflow is undefined. For a 32-bit
  // count of 2147483640 and an amount of 10, the limit less 10 is 2147483637, so the count stops
  // at 2147483647. Testing the sign first keeps the subtraction itself in range.
  if (amount > 0 && count > Limits::max() - amount) {
    count = Limits::max();
  } else if (amount < 0 && count < Limits::min() - amount) {
    count = Limits::min();
  } else {
    count += amount;
  }
}

}  // namespace

void RoleData::SetGoldCnt(std::int64_t count) {
  AddClamped(Gold, count);
  if (GlobalConfig::GoldText) GlobalConfig::GoldText->SetText(fmt::to_string(Gold));
}

void RoleData::SetSynthMaterialCnt(std::int64_t count) { AddClamped(SynthMaterial, count); }

int RoleData::GetPropNumber(const std::string& key) const { return UtilsExtend::GetValue(PropNumberMap, key); }

bool RoleData::UseProp(const std::string& key) {
  // Past this test at least one is left, so the decrement cannot go below 0.
  if (GetPropNumber(key) <= 0) return false;
  --PropNumberMap[key];
  return true;
}

void RoleData::AddProp(const std::string& key, int size) { AddClamped(PropNumberMap[key], size); }

int RoleData::GetTalentLevel(int categoryId) const { return UtilsExtend::GetValue(TalentLevelMap, categoryId); }

void RoleData::UpgradeTalent(int categoryId) { AddClamped(TalentLevelMap[categoryId], 1); }

int RoleData::GetUploadSelectSize() {
  if (UploadSelectSize <= 0) UploadSelectSize = kDefaultUploadSelectSize;
  return UploadSelectSize;
}

std::int64_t GetRoleUID() { return GetRoleData().Uid; }

bool CheckItemEnough(int id, std::int64_t count) {
  return (id != goldId && id != synthMaterialId) || GetItemNumber(id) >= count;
}

std::int64_t GetItemNumber(int id) {
  if (id == goldId) return GetRoleData().GoldCnt();
  if (id == synthMaterialId) return GetRoleData().SynthMaterialCnt();
  return 0;
}

void TakeItemFromPackage(std::int64_t id, std::int64_t count) {
  // The lowest number has no negative.
  const std::int64_t gain = -std::max(count, -std::numeric_limits<std::int64_t>::max());
  // Taking is adding the negative: a count of 30 adds -30, and a count of -30 adds 30. Any other
  // id matches neither test and changes nothing.
  if (id == goldId) GetRoleData().SetGoldCnt(gain);
  if (id == synthMaterialId) GetRoleData().SetSynthMaterialCnt(gain);
}

void TakeItemFromPackage(const std::vector<std::string>& takeBean) {
  for (const std::string& pair : takeBean) {
    // Each pair is applied on its own, so "1#50" takes 50 gold, and an id listed twice is taken
    // twice.
    const auto [id, count] = Extend::SplitAttribute(pair);
    TakeItemFromPackage(id, count);
  }
}

void PassLevel(int levelId, int kind) {
  RoleData& save = GetRoleData();
  auto& progress = save.LevelMap[levelId];
  if (!progress) progress = std::make_shared<Data::Level>();
  // Only a new best goes on. After a pass at 2, another at 1 or 2 leaves both the record and the
  // selected level alone.
  if (progress->PassKind >= kind) return;
  progress->PassKind = kind;

  if (const PlanTable::Level* opened = PlanTable::ConfigManager::GetUnLockLevel(levelId, kind)) {
    engine::LogError(opened->Name);
    save.CheckLevelId = opened->LevelId;
    save.CheckLevelKind = opened->Kind;
  }
}

bool GetLevelIsPass(int levelId, int kind) {
  const auto progress = UtilsExtend::GetValue(GetRoleData().LevelMap, levelId);
  // A map with no record counts as not passed, whatever the difficulty.
  return progress && progress->PassKind >= kind;
}

void UpgradeRole(int roleId) {
  auto& grades = GetRoleData().RoleGradeMap;
  // The test must come before the index, which would otherwise insert the role and so make it
  // owned.
  if (grades.contains(roleId)) AddClamped(grades[roleId], 1);
}

std::string AddEquipage(EquipSlot type, int id) {
  std::string key = NewEquipageKey(type, id);
  AddEquipageByKey(key, id);
  return key;
}

std::string NewEquipageKey(EquipSlot type, int id) {
  // The slot's name and the piece's id alone would be the same for two copies of one piece; the
  // UUID at the end tells them apart.
  return fmt::format("{}{}{}", EquipSlots::GetName(type), id, UtilsExtend::UUID());
}

// A key already in the map keeps the id that it has.
void AddEquipageByKey(const std::string& key, int id) { GetRoleData().EquipageMap.try_emplace(key, id); }

}  // namespace DataBase
