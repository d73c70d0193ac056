#pragma once

#include "protocol/serializer/record.h"

// What the game remembers of the player from one launch to the next. The order of the fields is the encoding of every
// stored save: add new ones at the end only. Ids in a save may name no table row; readers pass over those.
namespace Data {

using Serializer::Map;
using Serializer::Struct;

// A record of the save that holds plain values only.
template <class Derived>
struct FlatRecord : Serializer::Record<Derived> {
  Derived Clone() const { return static_cast<const Derived&>(*this); }
  void CopyTo(Derived* other) const {
    if (other) *other = Clone();
  }
};

// The gold ads watched on one day.
struct AdFlashTimeData final : FlatRecord<AdFlashTimeData> {
  std::int64_t LastFlashSec = 0;  // The day, as the server's Unix time.
  std::int32_t GoldAdTimes = 0;
  TALVIK_FIELDS(LastFlashSec, GoldAdTimes);
};

// The views of one rewarded ad on one day.
struct AdLog final : FlatRecord<AdLog> {
  std::int32_t Count = 0;
  Serializer::Text AdName;
  std::int64_t LastTime = 0;  // When the count began, as the server's Unix time.
  TALVIK_FIELDS(Count, AdName, LastTime);
};

// The progress on one map.
struct Level final : FlatRecord<Level> {
  std::int32_t PassKind = 0;  // The highest difficulty passed.
  TALVIK_FIELDS(PassKind);
};

// The whole save.
struct RoleData : Serializer::Record<RoleData> {
  // Both share the entries of `LevelMap` and `AdLogDic` with this record. `CopyTo` also shares the day record, unless
  // the other has one of its own to fill.
  RoleData Clone() const;
  void CopyTo(RoleData* other) const;

  std::int64_t Uid = 0;
  Struct<Data::AdFlashTimeData> AdFlashTimeData;
  std::int64_t FlashTimesSec = 0;  // A day stamp, as Unix time.
  std::int64_t Gold = 0;
  Map<std::int32_t, Struct<Level>> LevelMap;  // By map.
  std::int32_t UploadSelectSize = 0;
  Map<std::string, std::int32_t> PropNumberMap;  // Prop "1" to "4" to its count.
  Map<std::int32_t, std::int32_t> WeaponEnhanceMap;
  std::int64_t SynthMaterial = 0;                  // Synthesis stones.
  Map<std::int32_t, std::int32_t> TalentLevelMap;  // Talent to level.
  float BgVoice = 0;                               // Music volume, 0 to 1.
  float Voice = 0;                                 // Effect volume, 0 to 1.
  Map<std::int32_t, std::int32_t> RoleGradeMap;    // Owned role to level.
  Map<std::string, std::int32_t> EquipageMap;      // An owned piece's key to its Equip id.
  Map<std::string, std::string> UsedEquipage;      // A slot's name to the key of the piece worn there.
  bool IsZhengCe = false;                          // The agreement is accepted.
  std::int32_t CheckRoleIndex = 0;                 // The chosen role, map and difficulty; 0 for none yet.
  std::int32_t CheckLevelId = 0;
  std::int32_t CheckLevelKind = 0;
  Map<std::string, std::int32_t> DuiHuanMaDic;  // Used gift code to 1.
  Map<std::string, Struct<AdLog>> AdLogDic;     // By the ad's name.
  TALVIK_FIELDS(Uid, AdFlashTimeData, FlashTimesSec, Gold, LevelMap, UploadSelectSize, PropNumberMap, WeaponEnhanceMap,
                SynthMaterial, TalentLevelMap, BgVoice, Voice, RoleGradeMap, EquipageMap, UsedEquipage, IsZhengCe,
                CheckRoleIndex, CheckLevelId, CheckLevelKind, DuiHuanMaDic, AdLogDic);
};

}  // namespace Data
