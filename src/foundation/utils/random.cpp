/*
 * Builds a name by joining one random surname to one given name from the table that the flag
 * selects.
 */
#include "foundation/utils/random.h"

#include <span>

namespace UtilsExtend {
namespace {

std::string_view OneOf(std::span<const std::string_view> names) {
  return names[RandomRange(0, static_cast<int>(names.size()))];
}

}  // namespace

std::string RandomName(bool man) {
  std::string name(OneOf(firName));
  name += man ? OneOf(manSecond) : OneOf(womanSecond);
  return name;
}

}  // namespace UtilsExtend
