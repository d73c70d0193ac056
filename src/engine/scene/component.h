#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/object.h"

namespace engine {

class Collider;
class Component;
class Fields;
class Node;
template <class T>
class OwnedList;

// A contact between two colliders of which neither is a trigger.
struct Collision {
  Ref<Collider> own;
  Ref<Collider> other;
};

// How to make a component of one type. Its address stands for the type.
struct ComponentType {
  std::unique_ptr<Component> (*make)();
};

template <class T>
inline constexpr ComponentType kComponentType{[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); }};

// The callbacks that run every frame.
enum class FramePass : std::uint8_t { Fixed, Update, Late };
inline constexpr int kFramePassCount = 3;

// A piece of behaviour on a node, which owns it. Derive from it and override the callbacks that are needed; a callback
// that is not overridden costs nothing. What a callback throws is logged and the game goes on.
class Component : public Object {
 public:
  Node& GetNode() const { return *_node; }
  const ComponentType& Type() const { return *_type; }

  // A component is live, and gets its frame callbacks, while it is enabled and its node is active.
  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsLive() const { return _live; }

  // Removes it from its node at the end of the frame.
  void Destroy();

  // Lists the settings that a template may give and that a copy takes over. An override calls its base class's first.
  virtual void Expose(Fields&) {}

  // Contacts of a collider on the same node.
  virtual void OnTriggerBegin(Collider& /*other*/) {}
  virtual void OnCollisionBegin(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionEnd(const Collision&) {}

  // A sprite renderer on the same node came into the camera's view, or left it.
  virtual void OnVisible() {}
  virtual void OnInvisible() {}

  // News of the application. They reach children before their parents, so that a root has the last word.
  virtual void OnFocus(bool /*hasFocus*/) {}
  virtual void OnPause(bool /*isPaused*/) {}
  virtual void OnQuit() {}

 protected:
  // Its life, in order. OnCreate runs when the node is first active, OnStart before its first frame. OnDestroy runs
  // only after OnCreate has, and everything that is destroyed in the same frame still exists during it.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // The frame, in order. The defaults take the component out of their pass.
  virtual void FixedUpdate(float /*seconds*/) { SetRunning(FramePass::Fixed, false); }
  virtual void Update(float /*seconds*/) { SetRunning(FramePass::Update, false); }
  virtual void LateUpdate(float /*seconds*/) { SetRunning(FramePass::Late, false); }

  // Lets a component that has nothing to do leave a pass, and come back to it.
  void SetRunning(FramePass pass, bool running);

 private:
  friend class FrameCallbacks;
  friend class Node;
  friend class OwnedList<Component>;

  static constexpr int kNotListed = -1;

  // Each brings the callbacks up to date with the state of the component and its node, and may be called at any time.
  void CreateIfDue();
  void UpdateLiveness();
  void UpdatePasses();
  void Finish();

  Node* _node = nullptr;
  const ComponentType* _type = nullptr;
  int _place = 0;  // Among its node's components.
  std::array<int, kFramePassCount> _passIndex{kNotListed, kNotListed, kNotListed};
  std::array<bool, kFramePassCount> _running{true, true, true};
  bool _enabled = true;
  bool _created = false;
  bool _live = false;
  bool _started = false;
  bool _finished = false;
};

}  // namespace engine
