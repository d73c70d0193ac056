/*
 * Gives the screens thin helpers over the engine's nodes, buttons and layouts. The look-ups log a
 * miss and return null, while buttons and slides are handed on to ButtonBinding and
 * PanelAnimations. The only state kept here is the id counters, which live in an engine service
 * and are shared by all users of a key.
 */
#include "shell/ui/utils.h"

#include <algorithm>
#include <cstdint>

#include <fmt/core.h>

#include "engine/core/service.h"
#include "engine/core/text_map.h"
#include "engine/draw/screen.h"
#include "engine/widgets/layout.h"
#include "shell/ui/button_binding.h"
#include "shell/ui/panel_animations.h"
#include "shell/ui/ui_manager.h"

namespace Utils {
namespace {

struct AutoIds {
  engine::TextMap<std::int64_t> lastByKey;
};

}  // namespace

engine::Node* Find(const engine::Node& parent, std::string_view path) {
  engine::Node* child = parent.Find(path);
  if (!child) {
    engine::LogError(fmt::format("{} of parent {} not found in root,please check for child Path", path, parent.name));
  }
  return child;
}

engine::Node* GetChild(const engine::Node& parent, int index) {
  if (index >= 0 && index < parent.ChildCount()) return &parent.Child(index);
  engine::LogError(fmt::format("{} of parent {} is out of range", index, parent.name));
  return nullptr;
}

engine::Node& GetCanvas() { return UIManager::GetInstance().GetNode(); }

void Btn(engine::Owner owner, engine::Node& node, std::function<void()> action) {
  node.GetOrAdd<ButtonBinding>().Bind(owner, std::move(action), ButtonBinding::Style::Plain);
}

void ButtonUnset(engine::Node& node) { node.GetOrAdd<ButtonBinding>().Unset(); }

void UIAnimation(engine::Owner owner, engine::Node& node, float seconds, bool back, std::function<void()> onEnd) {
  PanelAnimations::Slide(owner, node, node.LocalPosition(), {engine::Screen::Width(), 0}, back, seconds,
                         engine::Ease::InFlash, std::move(onEnd));
}

std::string GenerateAutoId(std::string_view key, int length) {
  // The length is a minimum width: id 7 with length 4 gives "0007", and 12345 stays whole. A
  // length below 1 is raised to 1, since a negative width is not a valid format.
  return fmt::format("{:0{}}", ++engine::Service<AutoIds>().lastByKey[std::string(key)], std::max(length, 1));
}

void SetContentHeight(engine::GridLayout& grid, int count) {
  engine::RectTransform& rect = grid.GetNode().GetRect();
  const engine::Vec2 pitch = grid.cellSize + grid.spacing;
  // The last column needs no spacing after it, so one spacing is added to the width: 320 wide with
  // cells of 100 and spacing 10 gives 330 / 110 = 3 columns.
  const int columns = pitch.x > 0 ? static_cast<int>((grid.spacing.x + rect.Size().x) / pitch.x) : 0;
  // Rounds up, so 7 items in 3 columns take 3 rows. A grid too narrow for one column counts as a
  // single row, or none when empty.
  const int rows = columns > 0 ? (count + columns - 1) / columns : std::min(count, 1);
  rect.SetSize({rect.Size().x, static_cast<float>(rows) * pitch.y});
}

}  // namespace Utils
