/*
 * Shows and hides a node through its canvas group, and guards button actions by that same state.
 * The group is the only record of whether the window is open, so copies of a MenuWindow on one
 * node agree.
 */
#include "menus/common/menu_window.h"

#include <utility>

#include "engine/ui/canvas_group.h"
#include "foundation/utils/ui.h"
#include "shell/ui/utils.h"

using engine::CanvasGroup;

MenuWindow::MenuWindow(engine::Node& node) : _node(node) { Hide(); }

void MenuWindow::Show() const { UtilsExtend::UpdateDetailCanvasGroup(_node->Get<CanvasGroup>(), true); }

void MenuWindow::Hide() const { UtilsExtend::UpdateDetailCanvasGroup(_node->Get<CanvasGroup>(), false); }

bool MenuWindow::IsShown() const { return _node->Get<CanvasGroup>().blocksInput; }

void MenuWindow::BindButton(engine::Owner owner, std::string_view path, Action action) const {
  // The check runs when the action is due, not when it is bound. The lambda holds its own copy of
  // the window.
  Utils::Btn(owner, _node->Get(path), [window = *this, action = std::move(action)] {
    if (window.IsShown()) action();
  });
}

void MenuWindow::BindClosing(engine::Owner owner, std::string_view path, const Action& close) const {
  Utils::Btn(owner, *_node, close);
  BindButton(owner, path, close);
}
