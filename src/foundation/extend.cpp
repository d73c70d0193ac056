/*
 * Reads the first two parts around '#', so "12#5#9" gives {12, 5} and "12" gives {12, 0}.
 */
#include "foundation/extend.h"

#include "foundation/utils/parse.h"

namespace Extend {

std::pair<int, int> SplitAttribute(std::string_view text) {
  const std::vector<std::string_view> parts = engine::Split(text, '#');
  const auto number = [&parts](std::size_t index) {
    return index < parts.size() ? UtilsExtend::TryParse<int>(parts[index]).value_or(0) : 0;
  };
  return {number(0), number(1)};
}

}  // namespace Extend
