/*
 * Reuses instances by address, first in, first out. PutTransform marks an instance and queues it;
 * GetTransform takes the oldest one that still exists and clears its mark, or else copies the
 * template. The mark and the place in a queue have to change together, since the mark alone
 * decides whether PutTransform queues an instance.
 */
#include "shell/resources/resource_manager.h"

#include <deque>

#include "engine/core/service.h"
#include "engine/core/text_map.h"
#include "shell/resources/resources_loader.h"

namespace ResourceManager {
namespace {

// Stays on an instance from its first parking on, so that no queue has to be searched for it.
struct Parking final : engine::Component {
  bool isQueued = false;
};

struct Pool {
  engine::TextMap<std::deque<engine::Ref<Parking>>> queues;
};

}  // namespace

engine::Node* GetTransform(std::string_view address) {
  auto& queues = engine::Service<Pool>().queues;
  if (const auto found = queues.find(address); found != queues.end()) {
    for (auto& queue = found->second; !queue.empty();) {
      Parking* parking = queue.front().get();
      queue.pop_front();
      if (!parking) continue;  // Destroyed while it was parked.
      parking->isQueued = false;
      return &parking->GetNode();
    }
  }
  const engine::Node* prefab = ResourcesLoader::LoadPrefab(address);
  return prefab ? &engine::Node::Instantiate(*prefab) : nullptr;
}

void PutTransform(std::string_view address, engine::Node& instance, engine::Node* recycleParent) {
  // Comes before the check, so an instance that is parked already still moves to the new parent.
  instance.SetParent(recycleParent, engine::Keep::WorldPlacement);
  auto& parking = instance.GetOrAdd<Parking>();
  // A second entry would hand one node to two callers. Even with another address, the instance
  // stays in its first queue.
  if (std::exchange(parking.isQueued, true)) return;
  auto& queues = engine::Service<Pool>().queues;
  const auto found = queues.find(address);
  (found == queues.end() ? queues[std::string(address)] : found->second).emplace_back(parking);
}

// The marks are reset before the queues go: an instance left marked would be turned away by
// PutTransform from then on.
void Clear() {
  auto& queues = engine::Service<Pool>().queues;
  for (const auto& [address, queue] : queues) {
    for (const auto& parking : queue) {
      if (parking) parking->isQueued = false;
    }
  }
  queues.clear();
}

}  // namespace ResourceManager
