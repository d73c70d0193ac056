/*
 * Writes the hero's attributes into the labels of the panel, one for each row of a fixed table; a
 * further attribute needs a row there and a label at its path.
 */
#include "battle/run/run_attributes.h"

#include <fmt/core.h>

#include "engine/ui/text.h"

namespace {

// Ties an attribute to the node that shows it and to its caption.
struct Line {
  PlayerAttribute::Type type;
  std::string_view path;
  std::string_view caption;
};

// clang-format off
constexpr Line kLines[] = {
    {PlayerAttribute::Type::Hp,        "Info/1/1/Label", "生命"},
    {PlayerAttribute::Type::Atk,       "Info/2/1/Label", "攻击"},
    {PlayerAttribute::Type::Def,       "Info/2/2/Label", "防御"},
    {PlayerAttribute::Type::MoveSpeed, "Info/4/2/Label", "移速"},
    {PlayerAttribute::Type::Heal,      "Info/1/2/Label", "每秒恢复"},
    {PlayerAttribute::Type::Scope,     "Info/8/2/Label", "磁铁"},
};
// clang-format on

}  // namespace

void RunAttributes::Fill(const PlayerAttribute& attribute) {
  for (const auto& [type, path, caption] : kLines) {
    // Two decimals throughout, so a value of 5 is written as 5.00 after its caption.
    GetNode().Get<engine::Text>(path).SetText(fmt::format("{}: {:.2f}", caption, attribute.GetNumber(type)));
  }
}
