#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace engine {
class GridLayout;
}

// Small tools of every screen: look-ups that log, the plain button, a slide, running ids and the height of a grid.
namespace Utils {

// The child at a path or an index, or its component. A missing child is logged and gives null; Node::Find is the silent
// form.
engine::Node* Find(const engine::Node& parent, std::string_view path);
engine::Node* GetChild(const engine::Node& parent, int index);

template <class T>
T* Find(const engine::Node& parent, std::string_view path) {
  const engine::Node* child = Find(parent, path);
  return child ? child->Find<T>() : nullptr;
}

template <class T>
T* GetChild(const engine::Node& parent, int index) {
  const engine::Node* child = GetChild(parent, index);
  return child ? child->Find<T>() : nullptr;
}

// The UI manager's node.
engine::Node& GetCanvas();

// Makes the node a button with this one action, which runs after a click sound and a short punch that ends at scale 1.
// An empty action disables the button.
void Btn(engine::Owner owner, engine::Node& node, std::function<void()> action);
inline constexpr auto& AddBtnEvent = Btn;
void ButtonUnset(engine::Node& node);

// Slides the node in from the right or, with `back`, out to the left, while input is blocked. Either way it ends where
// it stood.
void UIAnimation(engine::Owner owner, engine::Node& node, float seconds, bool back, std::function<void()> onEnd = {});

// The key's next id, counting from 1, with zeros in front up to the length.
std::string GenerateAutoId(std::string_view key, int length);

// Makes the grid as high as so many items need at its width.
void SetContentHeight(engine::GridLayout& grid, int count);

}  // namespace Utils
