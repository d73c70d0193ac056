/*
 * Walks node trees and refills lists from the children they already have. FindAllChild applies
 * AllChild level by level, and GetAllChildInScene repeats that for each root until an answer stops
 * it. The list functions keep no state of their own: the content's children are the pool, and the
 * caller carries the index.
 */
#include "foundation/utils/nodes.h"

#include "engine/extras/particle_system.h"
#include "engine/extras/tile_map.h"
#include "engine/scene/scene.h"

namespace UtilsExtend {

using engine::Node;

void AllChild(const Node& parent, const NodeVisitor& visit) {
  for (Node& child : parent.Children()) {
    if (!visit(child)) return;
  }
}

void FindAllChild(const Node& father, const NodeVisitor& visit) {
  if (!visit) return;
  AllChild(father, [&](Node& child) {
    FindAllChild(child, visit);
    return visit(child);
  });
}

void GetAllChildInScene(const NodeVisitor& visit) {
  for (const Node& root : engine::TheScene().Roots()) {
    bool goOn = false;
    // Each visit overwrites the answer, so a false from deeper down is replaced by that of the
    // node above it.
    FindAllChild(root, [&](Node& node) { return goOn = visit(node); });
    if (!goOn) return;
  }
}

Node* GetRootObjInScene(std::string_view name) {
  for (Node& root : engine::TheScene().Roots()) {
    if (root.name == name) return &root;
  }
  return nullptr;
}

int CloseAllChild(const Node& parent, bool destroy) {
  for (Node& child : parent.Children()) destroy ? child.Destroy() : child.SetActive(false);
  return parent.ChildCount();
}

int ReloadViewListWithOldChild(Node& content, int index, const ItemFiller& fill) {
  return ReloadViewListWithOldChild(content, index, content.Child(0), fill);
}

int ReloadViewListWithOldChild(Node& content, int index, const Node& pattern, const ItemFiller& fill) {
  // Hiding everything first keeps leftovers out of sight: refilling a list of five with three
  // items leaves children 3 and 4 hidden.
  if (index == 0) CloseAllChild(content, false);
  const bool isReused = index < content.ChildCount();
  Node& item = isReused ? content.Child(index) : Node::Instantiate(pattern, &content);
  if (isReused) item.SetActive(true);
  if (fill) fill(item);
  return index + 1;
}

std::int64_t GetParticleSystemPlayLongMills(const Node& parent) {
  constexpr std::int64_t kMillsPerSecond = 1000;
  for (const Node& child : parent.Children()) {
    const auto* system = child.Find<engine::ParticleSystem>();
    // A position of exactly 0 counts as not running, and the search moves on to the next child;
    // 1.5 gives 1500.
    if (system && system->PlayPosition() != 0) {
      return static_cast<std::int64_t>(system->PlayPosition() * kMillsPerSecond);
    }
  }
  return kMillsPerSecond;
}

engine::Vec3 GetCellCenterWorld(const engine::TileMap& map, int x, int y, int z) {
  return map.CellCenterInWorld({x, y, z});
}

}  // namespace UtilsExtend
