/*
 * Models a player's role as a tree of records, with RoleData at the root and smaller records as
 * its fields, list elements or map values. A new record is usable as it stands: numbers start at 0
 * and flags at false. The encoding follows the names in TALVIK_FIELDS, in their order. Some fields
 * bear the name of their own type, and those types are written with `ServiceData::` in front.
 * RoleGift stands apart, with no place in the tree.
 */
#pragma once

#include "protocol/messages/message.h"

// The role that the server sends with its answer to a login, and the records inside it. Only scripts use them. They are
// no relation of the save's `Data::RoleData`.
namespace ServiceData {

// Zero is a real kind, Weapon, so an item whose kind was not set cannot be told from a weapon.
enum class ItemType : std::int32_t { Weapon = 0, Cloth = 1, Jewel = 2, CostItem = 3, Goods = 4 };

struct GameItem final : Record<GameItem> {
  std::int64_t Uid = 0;
  std::int32_t ItemId = 0;
  std::int32_t Star = 0;
  // The member takes the enum's name inside the struct, so both the type and the default are
  // qualified. Unqualified, the name would change its meaning within the struct, which C++ does
  // not allow.
  ServiceData::ItemType ItemType = ServiceData::ItemType::Weapon;
  std::int64_t Count = 0;
  std::int32_t StrengthLevel = 0;
  List<std::int32_t> AttributeId;
  std::int32_t CurExp = 0;
  bool Locked = false;
  TALVIK_FIELDS(Uid, ItemId, Star, ItemType, Count, StrengthLevel, AttributeId, CurExp, Locked);
};

struct AdFlashTimeData final : Record<AdFlashTimeData> {
  std::int64_t AdFlashTimeSec = 0;
  std::int32_t LotteryAdFlashTimes = 0;
  std::int32_t DiamondWatchTimes = 0;
  std::int32_t LotteryTicketTimes = 0;
  std::int32_t DiamondWatchTotalTimes = 0;
  std::int32_t DrugFastTimes = 0;
  std::int32_t CargoAdTimes = 0;
  std::int32_t DongFuTimes = 0;
  TALVIK_FIELDS(AdFlashTimeSec, LotteryAdFlashTimes, DiamondWatchTimes, LotteryTicketTimes, DiamondWatchTotalTimes,
                DrugFastTimes, CargoAdTimes, DongFuTimes);
};

// Exp is 32 bits wide here but 64 in GameSkill, so code that treats the two alike must not narrow
// the larger one.
struct KongFuInfo final : Record<KongFuInfo> {
  std::int32_t CnfId = 0;
  std::int32_t Level = 0;
  std::int32_t Exp = 0;
  TALVIK_FIELDS(CnfId, Level, Exp);
};

struct KongFuData final : Record<KongFuData> {
  std::int32_t CurSelectLianGong = 0;
  std::int64_t LastLianGongSec = 0;
  TALVIK_FIELDS(CurSelectLianGong, LastLianGongSec);
};

struct GameSkill final : Record<GameSkill> {
  std::int32_t SkillId = 0;
  std::int32_t Level = 0;
  std::int64_t Exp = 0;
  TALVIK_FIELDS(SkillId, Level, Exp);
};

struct SignData final : Record<SignData> {
  std::int32_t SignWeekDay = 0;
  std::int32_t ContinueWeekDay = 0;
  std::int32_t NewRoleSignDay = 0;
  std::int64_t WeekSignLastSec = 0;
  std::int64_t NewRoleSignSec = 0;
  TALVIK_FIELDS(SignWeekDay, ContinueWeekDay, NewRoleSignDay, WeekSignLastSec, NewRoleSignSec);
};

struct LotteryData final : Record<LotteryData> {
  // Both maps have integer keys, while RoleData keeps the LotteryData records themselves under
  // string keys.
  Map<std::int32_t, std::int32_t> LotteryMap;
  Map<std::int32_t, bool> PickedData;
  TALVIK_FIELDS(LotteryMap, PickedData);
};

// RoleData holds these in a list rather than a map, so the type does not stop two of them from
// having the same CnfId.
struct BiaoCheData final : Record<BiaoCheData> {
  std::int32_t CnfId = 0;
  std::int64_t StartSec = 0;
  TALVIK_FIELDS(CnfId, StartSec);
};

// Thirty-two numbers of one type, so the compiler cannot catch two names swapped in TALVIK_FIELDS.
// With Atk and Def exchanged there, an Atk of 50 and a Def of 20 would be encoded as 20 and 50.
// HpPercentSec stands between DmgTotalUp and DmgTotalDown and must keep that place, however
// tempting a tidier grouping is.
struct Attribute final : Record<Attribute> {
  std::int64_t Hp = 0;
  std::int64_t Mp = 0;
  std::int64_t HpRecover = 0;
  std::int64_t MpRecover = 0;
  std::int64_t HpRateUp = 0;
  std::int64_t MpRateUp = 0;
  std::int64_t Atk = 0;
  std::int64_t Def = 0;
  std::int64_t NeiGong = 0;
  std::int64_t NDef = 0;
  std::int64_t Magic = 0;
  std::int64_t MDef = 0;
  std::int64_t AtkRateUp = 0;
  std::int64_t DefRateUp = 0;
  std::int64_t NeiGongRateUp = 0;
  std::int64_t NDefRateUp = 0;
  std::int64_t MagicRateUp = 0;
  std::int64_t MDefRateUp = 0;
  std::int64_t AtkSpeedRateUp = 0;
  std::int64_t MoveSpeedRateUp = 0;
  std::int64_t Dodge = 0;
  std::int64_t CriticalRate = 0;
  std::int64_t CriticalDmg = 0;
  std::int64_t DmgTotalUp = 0;
  std::int64_t HpPercentSec = 0;
  std::int64_t DmgTotalDown = 0;
  std::int64_t SuckBloodVal = 0;
  std::int64_t SuckBloodRate = 0;
  std::int64_t DmgSuckRate = 0;
  std::int64_t ExpRateUp = 0;
  std::int64_t AtkSpeedVal = 0;
  std::int64_t MoveSpeedVal = 0;
  TALVIK_FIELDS(Hp, Mp, HpRecover, MpRecover, HpRateUp, MpRateUp, Atk, Def, NeiGong, NDef, Magic, MDef, AtkRateUp,
                DefRateUp, NeiGongRateUp, NDefRateUp, MagicRateUp, MDefRateUp, AtkSpeedRateUp, MoveSpeedRateUp, Dodge,
                CriticalRate, CriticalDmg, DmgTotalUp, HpPercentSec, DmgTotalDown, SuckBloodVal, SuckBloodRate,
                DmgSuckRate, ExpRateUp, AtkSpeedVal, MoveSpeedVal);
};

// EndMills is named for milliseconds, whereas StartSec in BiaoCheData and the times in SignData
// are named for seconds, so mind the unit before comparing them.
struct Buff final : Record<Buff> {
  std::int32_t Id = 0;
  std::int64_t EndMills = 0;
  std::int32_t IncreaseMonsterCnt = 0;
  Struct<ServiceData::Attribute> Attribute;
  std::int32_t BuffSecDmg = 0;
  TALVIK_FIELDS(Id, EndMills, IncreaseMonsterCnt, Attribute, BuffSecDmg);
};

struct RoleGift final : Record<RoleGift> {
  std::int32_t Id = 0;
  std::int32_t Point = 0;
  TALVIK_FIELDS(Id, Point);
};

// Its two texts start empty rather than missing, so that a new role encodes with no field present.
struct RoleData final : Record<RoleData> {
  std::int64_t RoleUid = 0;
  std::int32_t CurMap = 0;
  Map<std::int32_t, bool> PassMap;
  std::int32_t Level = 0;
  std::int64_t LastLianGongTimeSec = 0;
  Text RoleName = "";
  std::int64_t CurExp = 0;
  Map<std::int32_t, std::int32_t> MapRecordDic;
  // The item has a Uid of its own besides the key, and the record does not check one against the
  // other.
  Map<std::int64_t, Struct<GameItem>> Package;
  std::int64_t GoldCnt = 0;
  std::int64_t DiamondCnt = 0;
  std::int32_t MenPaiId = 0;
  Map<std::int32_t, std::int32_t> PulseLevelMap;
  Map<std::int32_t, std::int32_t> MapBossKill;
  Map<std::int32_t, std::int32_t> BuildingLevel;
  Map<std::int32_t, std::int32_t> BuildingPeople;
  Struct<ServiceData::AdFlashTimeData> AdFlashTimeData;
  Map<std::int32_t, Struct<KongFuInfo>> KongFuLevel;
  Struct<ServiceData::KongFuData> KongFuData;
  Map<std::int32_t, Struct<GameSkill>> RoleSkills;
  Map<std::int32_t, std::int32_t> PosSkillList;
  // The values are 64-bit numbers, as wide as GameItem::Uid, and not the items themselves.
  Map<std::int32_t, std::int64_t> OnPosWeapon;
  List<std::string> LianDanGive;
  std::int64_t LianDanTimeMillsEnds = 0;
  std::int32_t LianDanLuLevel = 0;
  // Holds strings, unlike UsedCode further down, which holds numbers, so a code recorded in one is
  // not found by searching the other.
  List<std::string> UsedActiveCode;
  Struct<SignData> SignDayData;
  Map<std::int32_t, std::int64_t> BuildProductTimeSec;
  Map<std::int32_t, Struct<GameItem>> BoxEquipCollection;
  Map<std::string, std::int32_t> AchievementData;
  Map<std::int32_t, bool> AchievementTake;
  Map<std::int32_t, std::int32_t> MapMonKillCnt;
  std::int64_t CostDiamond = 0;
  std::int64_t CostGold = 0;
  Map<std::string, Struct<LotteryData>> RoleLotteryMap;
  Struct<Buff> DrugBuff;
  std::int64_t OfflineTimeSec = 0;
  std::int64_t BattleCnt = 0;
  List<Struct<BiaoCheData>> BiaoCheDataList;
  std::int64_t FlashTimesSec = 0;
  std::int32_t YaBiaoFlashTimes = 0;
  std::int32_t OnlineGapTime = 0;
  std::int32_t OfflineGapTime = 0;
  List<std::int64_t> UsedCode;
  bool SdkRole = false;
  // ResLoginToGame has an AccountId as well, and nothing in the records makes the two agree.
  std::int32_t AccountId = 0;
  Text AccountName = "";
  bool SkipGuild = false;
  Map<std::int32_t, std::int32_t> GuildMap;
  std::int32_t FastBattleTime = 0;
  // The encoding follows this list and not the declarations, so keep both in the same order and
  // put a new name after FastBattleTime.
  TALVIK_FIELDS(RoleUid, CurMap, PassMap, Level, LastLianGongTimeSec, RoleName, CurExp, MapRecordDic, Package, GoldCnt,
                DiamondCnt, MenPaiId, PulseLevelMap, MapBossKill, BuildingLevel, BuildingPeople, AdFlashTimeData,
                KongFuLevel, KongFuData, RoleSkills, PosSkillList, OnPosWeapon, LianDanGive, LianDanTimeMillsEnds,
                LianDanLuLevel, UsedActiveCode, SignDayData, BuildProductTimeSec, BoxEquipCollection, AchievementData,
                AchievementTake, MapMonKillCnt, CostDiamond, CostGold, RoleLotteryMap, DrugBuff, OfflineTimeSec,
                BattleCnt, BiaoCheDataList, FlashTimesSec, YaBiaoFlashTimes, OnlineGapTime, OfflineGapTime, UsedCode,
                SdkRole, AccountId, AccountName, SkipGuild, GuildMap, FastBattleTime);
};

}  // namespace ServiceData
