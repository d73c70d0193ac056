/*
 * Gives scripts read access to the configuration tables. Each row type in the registry becomes a
 * class that carries its own three look-ups. The functions of ConfigManager take a row type as an
 * argument and find the matching look-up on that class at run time, which replaces the template
 * argument a script cannot give.
 */
#include "gamedata/tables/config_manager.h"
#include "hotupdate/script/bindings/binding.h"
#include "hotupdate/script/bindings/bindings.h"

// The configuration tables. Their rows can be read and handed back to the host, but not changed.
namespace ScriptBridge {
namespace {

namespace Tables = PlanTable::ConfigManager;

// Each type of row has the generic look-ups for itself, with one signature for all.
template <class Row>
void BindRow(HostApi& api) {
  // The lambdas fix the row type at compile time and return a Value, so the look-ups have the same
  // signature for every row.
  Class<Row>(api, "PlanTable." + std::string(Row::kTableName))
      .template Fields<Row>()
      .Function("GetConfigById", [](int id) { return ToValue(Tables::GetConfigById<Row>(id)); })
      .Function("GetConfigList", [] { return ToValue(Tables::GetConfigList<Row>()); })
      .Function("GetConfigSize", &Tables::GetConfigSize<Row>);
}

// The second argument is there only so that the compiler can deduce the list of rows from the
// registry. A type added to the registry is bound without a change here.
template <class... Rows>
void BindRows(HostApi& api, std::type_identity<PlanTable::RegistryOf<Rows...>>) {
  (BindRow<Rows>(api), ...);
}

// The operation is found by the name under which BindRow registered it, so the two spellings must
// match. A script class has no host type, and a host class that is no row lacks the member; both
// end in the same error.
Value LookUp(Type row, std::string_view operation, Values arguments = {}) {
  const HostMember* member = row.host ? row.host->Find(operation) : nullptr;
  if (!member) throw ArgumentError(row.Name() + " is no table");
  return member->Call(std::move(arguments));
}

}  // namespace

// For example, GetConfigById with a row type and 5 finds that row's own GetConfigById and calls it
// with 5.
void BindTables(HostApi& api) {
  BindRows(api, std::type_identity<PlanTable::Registry>());
  Binding(api, "PlanTable.ConfigManager")
      .Function("GetConfigById", [](Type row, int id) { return LookUp(row, "GetConfigById", {id}); })
      .Function("GetConfigList", [](Type row) { return LookUp(row, "GetConfigList"); })
      .Function("GetConfigSize", [](Type row) { return LookUp(row, "GetConfigSize"); })
      .Function("GetRoleUpgrade", &Tables::GetRoleUpgrade)
      .Function("GetTalentDetail", &Tables::GetTalentDetail)
      .Function("GetLevelSize", &Tables::GetLevelSize)
      .Function("GetLevelById", &Tables::GetLevelById)
      .Function("GetUnLockLevel", &Tables::GetUnLockLevel)
      .Function("GetSynthByDeduct", &Tables::GetSynthByDeduct)
      .Function("GetDropEquip", &Tables::GetDropEquip)
      .Function("GetItemByName", &Tables::GetItemByName);
}

}  // namespace ScriptBridge
