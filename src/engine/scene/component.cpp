/*
 * Derives a component's liveness and its frame passes from its flags and its node, and runs the
 * life callbacks when these change.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/scene/frame_callbacks.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  if (std::exchange(_enabled, enabled) != enabled) UpdateLiveness();
}

void Component::Destroy() { TheScene()._doomedComponents.emplace_back(this); }

void Component::SetRunning(FramePass pass, bool running) {
  if (std::exchange(_running[static_cast<int>(pass)], running) != running) UpdatePasses();
}

void Component::CreateIfDue() {
  if (_created || _finished || !_node->IsActive()) return;
  // Set before the callback, so that a nested call cannot run OnCreate twice.
  _created = true;
  RunGuarded([this] { OnCreate(); });
}

void Component::UpdateLiveness() {
  const bool live = _created && !_finished && _enabled && _node->IsActive();
  // The new state is stored before any callback, so OnEnable may itself call SetEnabled(false).
  if (std::exchange(_live, live) == live) return;
  if (live && !_started) Service<FrameCallbacks>().QueueStart(*this);
  UpdatePasses();
  RunGuarded([&] { live ? OnEnable() : OnDisable(); });
}

void Component::UpdatePasses() {
  for (int pass = 0; pass < kFramePassCount; ++pass) {
    // A live component that has not started is in no pass.
    const bool wanted = _live && _started && _running[pass];
    if (wanted != (_passIndex[pass] != kNotListed)) Service<FrameCallbacks>().SetListed(*this, pass, wanted);
  }
}

void Component::Finish() {
  if (std::exchange(_finished, true)) return;
  // With _finished set, this makes a live component run OnDisable before OnDestroy.
  UpdateLiveness();
  if (_created) RunGuarded([this] { OnDestroy(); });
}

}  // namespace engine
