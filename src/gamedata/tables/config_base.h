#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "protocol/serializer/fields.h"

// Makes a struct the row of the table of the same name, and lists its columns after `Id`.
#define TALVIK_TABLE(Row, ...)                         \
  static constexpr std::string_view kTableName = #Row; \
  Row Clone() const { return *this; }                  \
  TALVIK_FIELDS(Id, __VA_ARGS__)

// The game's configuration: 19 tables that are compiled in, built once and never changed. Columns bear the designers'
// names. Distances are in screen units, bonuses in percent, and a "pair" is two numbers joined by '#'.
namespace PlanTable {

// What every row has. In every table the ids run from 1 to the number of rows.
struct ConfigBase {
  int Id = 0;
};

}  // namespace PlanTable
