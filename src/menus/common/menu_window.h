#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/node.h"

// A window inside a panel: a node that stays active, and that its canvas group shows and hides. It starts hidden.
class MenuWindow {
 public:
  using Action = std::function<void()>;

  MenuWindow() = default;
  explicit MenuWindow(engine::Node& node);

  engine::Node* operator->() const { return &*_node; }

  void Show() const;
  void Hide() const;
  bool IsShown() const;

  // A button's action follows its press animation, by when another tap may have closed the window; it is dropped then.
  void BindButton(engine::Owner owner, std::string_view path, Action action) const;

  // Binds that button and the window's background.
  void BindClosing(engine::Owner owner, std::string_view path, const Action& close) const;

 private:
  engine::Ref<engine::Node> _node;
};
