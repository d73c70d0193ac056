/*
 * Walks the registry's tables, rows and fields and prints them as one JSON object. The ordered
 * JSON type keeps tables and columns in the order in which they are visited.
 */
#include "playtest/tables_json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "gamedata/tables/registry.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

// Takes every type but float, for which the plain overload below is the better match.
template <class T>
Json Cell(const T& value) {
  return value;
}

// By way of its shortest text, or 0.3 would be printed as 0.30000001192092896.
Json Cell(float value) { return Json::parse(fmt::to_string(value)); }

}  // namespace

std::string TablesJson() {
  Json tables;
  PlanTable::ConfigData::GetInstance().ForEachTable([&](std::string_view name, const auto& rows) {
    Json& list = tables[std::string(name)];
    for (const auto& row : rows) {
      Json& cells = list.emplace_back();
      row.VisitFields([&](std::string_view column, const auto& value) { cells[std::string(column)] = Cell(value); });
    }
  });
  return tables.dump();
}

}  // namespace playtest
