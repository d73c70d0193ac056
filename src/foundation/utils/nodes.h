#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/scene/node.h"

namespace engine {
class TileMap;
}

// Walking nodes, reusing a list's children, and asking for components.
namespace UtilsExtend {

// Answers whether the walk should go on.
using NodeVisitor = std::function<bool(engine::Node&)>;

// The direct children, in order.
void AllChild(const engine::Node& parent, const NodeVisitor& visit);

// Every descendant, each after its own. False ends the walk only among that node's siblings.
void FindAllChild(const engine::Node& father, const NodeVisitor& visit);

// FindAllChild on each root of the scene, for as long as a root's last answer is true. So a root without children ends
// the walk.
void GetAllChildInScene(const NodeVisitor& visit);
engine::Node* GetRootObjInScene(std::string_view name);

// Destroys or hides the children. The count that it returns includes those that are about to be destroyed.
int CloseAllChild(const engine::Node& parent, bool destroy);

// Fills one item of a list and returns the next index; call it with 0, 1, 2 and so on. Index 0 first hides all
// children. The child at the index is shown and reused; a missing one is copied from the pattern, which is the first
// child unless one is given.
using ItemFiller = std::function<void(engine::Node&)>;
int ReloadViewListWithOldChild(engine::Node& content, int index, const ItemFiller& fill = {});
int ReloadViewListWithOldChild(engine::Node& content, int index, const engine::Node& pattern,
                               const ItemFiller& fill = {});

// The node's component of that type, added when it is missing.
template <class T>
T& TryFindComponent(engine::Node& node) {
  return node.GetOrAdd<T>();
}

inline engine::RectTransform& RectTransform(const engine::Component& component) {
  return component.GetNode().GetRect();
}

// How far the first running particle system among the children has played; 1000 when there is none.
std::int64_t GetParticleSystemPlayLongMills(const engine::Node& parent);

engine::Vec3 GetCellCenterWorld(const engine::TileMap& map, int x, int y, int z);

// An action that does nothing.
inline void empty() {}

}  // namespace UtilsExtend
