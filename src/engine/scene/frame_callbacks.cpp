/*
 * Runs one pass of a frame: queued components get their OnStart first, then the members of the
 * pass are called in order, and the gaps of those that left are closed last. Each component stores
 * its own index in each list, so leaving needs no search, and the others' slots stay put until
 * CloseGaps runs.
 */
#include "engine/scene/frame_callbacks.h"

#include "engine/core/log.h"
#include "engine/core/prefetch.h"

namespace engine {

void FrameCallbacks::Run(FramePass pass, float seconds) {
  constexpr std::array kCallbacks{&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};
  const int index = static_cast<int>(pass);
  StartWaiting();
  const std::vector<Component*>& members = _passes[index].members;
  // The count is taken once, and members are reached by index because a callback may append and so
  // reallocate the list.
  for (std::size_t i = 0, count = members.size(); i < count; ++i) {
    PrefetchComponents(members, i);
    if (Component* component = members[i]) RunGuarded([&] { (component->*kCallbacks[index])(seconds); });
  }
  CloseGaps(index);
}

void FrameCallbacks::SetListed(Component& component, int pass, bool listed) {
  auto& [members, hasGaps] = _passes[pass];
  int& index = component._passIndex[pass];
  if (listed) {
    index = static_cast<int>(members.size());
    members.push_back(&component);
  } else {
    members[std::exchange(index, Component::kNotListed)] = nullptr;
    hasGaps = true;
  }
}

void FrameCallbacks::StartWaiting() {
  // The list grows while it is walked when one start enables further components.
  for (std::size_t i = 0; i < _waitingToStart.size(); ++i) {
    Component* component = _waitingToStart[i].get();
    // The _live test comes first, so a component that is not live leaves the queue without being
    // marked as started.
    if (!component || !component->_live || std::exchange(component->_started, true)) continue;
    RunGuarded([component] { component->OnStart(); });
    component->UpdatePasses();
  }
  _waitingToStart.clear();
}

void FrameCallbacks::CloseGaps(int pass) {
  auto& [members, hasGaps] = _passes[pass];
  if (!std::exchange(hasGaps, false)) return;
  std::erase(members, nullptr);
  for (int index = 0; Component * component : members) component->_passIndex[pass] = index++;
}

}  // namespace engine
