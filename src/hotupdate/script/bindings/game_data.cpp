/*
 * Gives scripts the saved records, the DataBase functions, the attribute classes and the variables
 * of GlobalConfig. BindGameData is the entry: it runs BindSave and BindAttributes, then binds
 * GlobalConfig itself. Saved records go through BindSaved, which takes their fields from the
 * record's own list, while the attribute classes name each field by hand. A base has to be bound
 * before the type that derives from it, which fixes part of the order in BindSave.
 */
#include "engine/ui/text.h"
#include "gamedata/global_config.h"
#include "gamedata/item_attribute.h"
#include "gamedata/player_attribute.h"
#include "gamedata/save/data_base.h"
#include "hotupdate/script/bindings/binding.h"
#include "hotupdate/script/bindings/bindings.h"

// The save, the run's state and the hero's attributes.
namespace ScriptBridge {
namespace {

// Record must be default constructible, both for New and for the sample on which Fields measures
// offsets. It must also offer VisitFields, Clone and CopyTo. A field that VisitFields leaves out
// stays invisible to scripts.
template <class Record>
void BindSaved(HostApi& api, std::string_view name) {
  // Class asks the api for Serializer::ISerializable here, so that type must be bound already.
  // CopyTo reads the receiver as const and writes into the other record.
  Class<Record, Serializer::ISerializable>(api, name)
      .Constructor(&New<Record>)
      .template Fields<Record>()
      .Function("Clone", [](const Record& record) { return record.Clone(); })
      .Function("CopyTo", [](const Record& record, Record* other) { record.CopyTo(other); });
}

void BindSave(HostApi& api) {
  using Save = DataBase::RoleData;
  BindSaved<Data::AdFlashTimeData>(api, "Data.AdFlashTimeData");
  BindSaved<Data::AdLog>(api, "Data.AdLog");
  BindSaved<Data::Level>(api, "Data.Level");
  // Has to come before DataBase.RoleData, which names this type as its base.
  BindSaved<Data::RoleData>(api, "Data.RoleData");
  // GoldCnt and SynthMaterialCnt are each bound twice. The number of parameters, with the object
  // counted, tells the forms apart: (save) reads and (save, 500) writes. No constructor is bound
  // here, so a script works on an object that the host hands it, and its changes reach that
  // object.
  Class<Save, Data::RoleData>(api, "DataBase.RoleData")
      .Function("GoldCnt", [](const Save& save) -> std::int64_t { return save.GoldCnt(); })
      .Function("SynthMaterialCnt", [](const Save& save) -> std::int64_t { return save.SynthMaterialCnt(); })
      .Function("GoldCnt", [](Save& save, std::int64_t count) { save.GoldCnt(count); })
      .Function("SynthMaterialCnt", [](Save& save, std::int64_t count) { save.SynthMaterialCnt(count); })
      .Function("SetGoldCnt", &Save::SetGoldCnt)
      .Function("SetSynthMaterialCnt", &Save::SetSynthMaterialCnt)
      .Function("GetPropNumber", &Save::GetPropNumber)
      .Function("UseProp", &Save::UseProp)
      .Function("AddProp", &Save::AddProp)
      .Function("GetTalentLevel", &Save::GetTalentLevel)
      .Function("UpgradeTalent", &Save::UpgradeTalent)
      .Function("GetUploadSelectSize", &Save::GetUploadSelectSize);
  // Constants are converted once, when this runs, so both ids need their final values by then.
  // TakeItemFromPackage has two forms: two parameters are an id and a count, and a single one is a
  // list of texts.
  Binding(api, "DataBase")
      .Constant("goldId", ToValue(DataBase::goldId))
      .Constant("synthMaterialId", ToValue(DataBase::synthMaterialId))
      .Function("GetRoleData", &DataBase::GetRoleData)
      .Function("GetRoleUID", &DataBase::GetRoleUID)
      .Function("Save", &DataBase::Save)
      .Function("ClearData", &DataBase::ClearData)
      .Function("SetRoleData", &DataBase::SetRoleData)
      .Function("RoleDataToString", &DataBase::RoleDataToString)
      .Function("StringToRoleData", &DataBase::StringToRoleData)
      .Function("GetAdTimeData", &DataBase::GetAdTimeData)
      .Function("GetDataTimeInfo", &DataBase::GetDataTimeInfo)
      .Function("CheckItemEnough", &DataBase::CheckItemEnough)
      .Function("GetItemNumber", &DataBase::GetItemNumber)
      .Function("TakeItemFromPackage",
                [](std::int64_t id, std::int64_t count) { DataBase::TakeItemFromPackage(id, count); })
      .Function("TakeItemFromPackage", [](std::vector<std::string> pairs) { DataBase::TakeItemFromPackage(pairs); })
      .Function("PassLevel", &DataBase::PassLevel)
      .Function("GetLevelIsPass", &DataBase::GetLevelIsPass)
      .Function("UpgradeRole", &DataBase::UpgradeRole)
      .Function("AddEquipage", &DataBase::AddEquipage);
  // Counted from 0, None is 0, Weapon 1 and Shield 8. A slot inserted into the C++ enumeration
  // needs its name at the same place here, or every later name shifts by one.
  Enumeration<EquipSlot>(api, "EquipSlot", "None Weapon Helmet Necklace HandArmour ChestArmour Ring Shoe Shield");
  // The lambda fixes GetType to one form with a single int, whatever else the host's function
  // accepts.
  Binding(api, "EquipSlots")
      .Function("GetType", [](int stdMode) { return EquipSlots::GetType(stdMode); })
      .Function("GetName", &EquipSlots::GetName);
}

void BindAttributes(HostApi& api) {
  // Hp is 0, Scope 5, SkillDmgCntAdd 6 and Exp 7. This order is that of the enumeration and not of
  // the fields bound below, so the two lists cannot be matched by position.
  Enumeration<PlayerAttribute::Type>(api, "PlayerAttribute.Type", "Hp Atk Def MoveSpeed Heal Scope SkillDmgCntAdd Exp");
  // Each field has its own line, so one that is added to the struct reaches scripts only once it
  // is added here too. Field adds a setter where the type can be assigned, so scripts can also
  // write these numbers.
  Class<PlayerAttribute>(api, "PlayerAttribute")
      .Function("FromBonuses", &PlayerAttribute::FromBonuses)
      .Function("GetNumber", &PlayerAttribute::GetNumber)
      .Function("AddRoleAttributeHarm", &PlayerAttribute::AddRoleAttributeHarm)
      .Field("Hp", &PlayerAttribute::Hp)
      .Field("Atk", &PlayerAttribute::Atk)
      .Field("Def", &PlayerAttribute::Def)
      .Field("Backfire", &PlayerAttribute::Backfire)
      .Field("MoveSpeed", &PlayerAttribute::MoveSpeed)
      .Field("Heal", &PlayerAttribute::Heal)
      .Field("Scope", &PlayerAttribute::Scope)
      .Field("HpCoefficient", &PlayerAttribute::HpCoefficient)
      .Field("AtkCoefficient", &PlayerAttribute::AtkCoefficient)
      .Field("DamageCoefficient", &PlayerAttribute::DamageCoefficient)
      .Field("CritCoefficient", &PlayerAttribute::CritCoefficient)
      .Field("DefCoefficient", &PlayerAttribute::DefCoefficient)
      .Field("MoveSpeedCoefficient", &PlayerAttribute::MoveSpeedCoefficient)
      .Field("HealCoefficient", &PlayerAttribute::HealCoefficient)
      .Field("ScopeCoefficient", &PlayerAttribute::ScopeCoefficient)
      .Field("IntervalCoefficient", &PlayerAttribute::IntervalCoefficient)
      .Field("GoldCoefficient", &PlayerAttribute::GoldCoefficient)
      .Field("DurationCoefficient", &PlayerAttribute::DurationCoefficient)
      .Field("MagicCoefficient", &PlayerAttribute::MagicCoefficient)
      .Field("CastRangeCoefficient", &PlayerAttribute::CastRangeCoefficient)
      .Field("DmgRangeCoefficient", &PlayerAttribute::DmgRangeCoefficient)
      .Field("ExpCoefficient", &PlayerAttribute::ExpCoefficient)
      .Field("PhysicalAtkAdd", &PlayerAttribute::PhysicalAtkAdd)
      .Field("IceAtkAdd", &PlayerAttribute::IceAtkAdd)
      .Field("PoisonAtkAdd", &PlayerAttribute::PoisonAtkAdd)
      .Field("FireAtkAdd", &PlayerAttribute::FireAtkAdd)
      .Field("ThunderAtkAdd", &PlayerAttribute::ThunderAtkAdd)
      .Field("SkillDmgCntAdd", &PlayerAttribute::SkillDmgCntAdd)
      .Field("EnemyDeathCount", &PlayerAttribute::EnemyDeathCount);
  // GetSum without arguments and GetSum with a list of equips are overloads, told apart by their
  // number of parameters. The list holds pointers to const, so the sum cannot change the equips
  // through them.
  Class<ItemAttribute>(api, "ItemAttribute")
      .Function("GetSum", [] { return ItemAttribute::GetSum(); })
      .Function("GetSum", [](std::vector<const PlanTable::Equip*> equips) { return ItemAttribute::GetSum(equips); })
      .Field("PhysicalAtkAdd", &ItemAttribute::PhysicalAtkAdd)
      .Field("IceAtkAdd", &ItemAttribute::IceAtkAdd)
      .Field("PoisonAtkAdd", &ItemAttribute::PoisonAtkAdd)
      .Field("FireAtkAdd", &ItemAttribute::FireAtkAdd)
      .Field("ThunderAtkAdd", &ItemAttribute::ThunderAtkAdd)
      .Field("AtkAdd", &ItemAttribute::AtkAdd)
      .Field("DefAdd", &ItemAttribute::DefAdd)
      .Field("IntervalAdd", &ItemAttribute::IntervalAdd)
      .Field("GoldAdd", &ItemAttribute::GoldAdd)
      .Field("ExpAdd", &ItemAttribute::ExpAdd)
      .Field("ScopeAdd", &ItemAttribute::ScopeAdd)
      .Field("DurationAdd", &ItemAttribute::DurationAdd)
      .Field("HpAdd", &ItemAttribute::HpAdd)
      .Field("MagicAdd", &ItemAttribute::MagicAdd)
      .Field("Crit", &ItemAttribute::Crit)
      .Field("Damage", &ItemAttribute::Damage)
      .Field("MoveSpeed", &ItemAttribute::MoveSpeed)
      .Field("Hp", &ItemAttribute::Hp)
      .Field("HpCoefficient", &ItemAttribute::HpCoefficient)
      .Field("CastRange", &ItemAttribute::CastRange)
      .Field("DmgRange", &ItemAttribute::DmgRange);
}

}  // namespace

void BindGameData(HostApi& api) {
  BindSave(api);
  BindAttributes(api);
  // Static goes to the host's variable by reference on each access, so scripts see its current
  // value, and can write it where its type can be assigned. Level, RoleInformation and Equipages
  // are properties instead: their lambdas return by value and no setter is bound, so a script can
  // read them but not put another in their place.
  Binding(api, "GlobalConfig")
      .Static<GlobalConfig::screenWorldRate>("screenWorldRate")
      .Property("Level", [] { return GlobalConfig::Level; })
      .Property("RoleInformation", [] { return GlobalConfig::RoleInformation; })
      .Property("Equipages", [] { return GlobalConfig::Equipages; })
      .Static<GlobalConfig::GoldText>("GoldText")
      .Static<GlobalConfig::IsPause>("IsPause")
      .Static<GlobalConfig::TimeCountInt>("TimeCountInt")
      .Static<GlobalConfig::Grade>("Grade")
      .Static<GlobalConfig::Exp>("Exp")
      .Static<GlobalConfig::ResurgenceCount>("ResurgenceCount")
      .Static<GlobalConfig::ExpCoefficient>("ExpCoefficient")
      .Static<GlobalConfig::ResourceCoefficient>("ResourceCoefficient")
      .Static<GlobalConfig::MonsterMoveSpeedCoefficient>("MonsterMoveSpeedCoefficient")
      .Static<GlobalConfig::TaskCells>("TaskCells")
      .Function("Reset", &GlobalConfig::Reset);
}

}  // namespace ScriptBridge
