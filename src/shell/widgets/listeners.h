#pragma once

#include <functional>

#include "engine/core/callback.h"
#include "engine/extras/animation_clip.h"
#include "engine/scene/node.h"

// Reports true when its node is shown, and false when it is hidden.
class ObjectActiveListener final : public engine::Component {
 public:
  using Action = std::function<void(bool)>;

  // Sets the action of the node's listener, which is added if there is none.
  static void ListenActiveEvent(engine::Owner owner, engine::Node& node, Action action) {
    node.GetOrAdd<ObjectActiveListener>().ListenEnableDisableEvent(owner, std::move(action));
  }

  void ListenEnableDisableEvent(engine::Owner owner, Action action) { _enableEvent = {owner, std::move(action)}; }

 private:
  void OnEnable() override { _enableEvent(true); }
  void OnDisable() override { _enableEvent(false); }

  engine::Callback<bool> _enableEvent;
};

// Reports when its node's sprite renderer comes into the camera's view, and when it leaves it.
class ListenVisable final : public engine::Component {
 public:
  void OnVisible() override { onVisable(); }
  void OnInvisible() override { onInvisable(); }

  engine::Callback<> onVisable;
  engine::Callback<> onInvisable;
};

// The target of an animation's event: it runs its action once.
class AnimationHelper final : public engine::Component {
 public:
  using Action = std::function<void()>;

  // Every call adds another to the node.
  static AnimationHelper& GetInstance(engine::Owner owner, engine::Node& node, engine::Ref<engine::AnimationClip> clip,
                                      Action action) {
    AnimationHelper& helper = node.Add<AnimationHelper>();
    helper.clips = clip;
    helper.SetAction(owner, std::move(action));
    return helper;
  }

  void SetAction(engine::Owner owner, Action action) { _action = {owner, std::move(action)}; }
  void Call() { _action.CallOnce(); }

  engine::Ref<engine::AnimationClip> clips;  // Kept for the caller.

 private:
  engine::Callback<> _action;
};
