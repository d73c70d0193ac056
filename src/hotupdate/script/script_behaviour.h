#pragma once

#include <array>
#include <string>

#include "engine/input/handlers.h"
#include "engine/scene/fields.h"
#include "hotupdate/script/runtime/adaptor.h"

namespace ScriptBridge {

// Lets an interpreted class that derives from Component live on a node: it makes the object when the node is created,
// and forwards each callback to the method of the same name. A method that the class lacks is skipped. The object keeps
// working in its own domain when the runtime has gone on to another.
//
// Besides `Name`, a template may give values for the object's fields, which are set after its constructor has run:
//
//   "ScriptBehaviour": {"Name": "Shop.Offer", "numbers": {"price": 30}, "nodes": {"label": "Bg/Price"}}
class ScriptBehaviour final : public engine::Component, public engine::PointerHandler, public ScriptAdapter {
 public:
  ScriptBehaviour() = default;

  // The counterpart of an object that a script made by itself. It belongs to no node, and handles to it are empty.
  ScriptBehaviour(Domain& domain, const Value& instance);

  // Becomes the host of the object, and takes the name of its class. An empty one leaves it unbound.
  void SetScriptInstance(const ScriptObject& instance);

  // The hosted object. A component that has none yet runs its creation callback first.
  const ScriptObject& RequireInstance();

  // The hosted object's text, or the name while there is none.
  std::string ToString() const;

  void Expose(engine::Fields& fields) override;
  void OnTriggerBegin(engine::Collider& other) override;
  void OnCollisionBegin(const engine::Collision& collision) override;
  void OnVisible() override { Forward(Callback::OnVisible); }
  void OnInvisible() override { Forward(Callback::OnInvisible); }
  void OnFocus(bool hasFocus) override { Forward(Callback::OnFocus, {hasFocus}); }
  void OnPause(bool isPaused) override { Forward(Callback::OnPause, {isPaused}); }
  void OnQuit() override { Forward(Callback::OnQuit); }
  bool Handles(engine::PointerEventType type) const override;
  void OnPointer(const engine::PointerEvent& event) override;

  std::string Name;  // The full name of the class.

 private:
  // clang-format off
  enum class Callback {
    OnCreate, OnEnable, OnStart, OnDisable, OnDestroy, OnQuit, OnFocus, OnPause, OnInvisible, OnVisible,
    OnEndDrag, OnBeginDrag, OnTriggerBegin, OnCollisionBegin, Update, FixedUpdate, LateUpdate, Count
  };
  // clang-format on

  void OnCreate() override;
  void OnEnable() override { Forward(Callback::OnEnable); }
  void OnStart() override { Forward(Callback::OnStart); }
  void OnDisable() override { Forward(Callback::OnDisable); }
  void OnDestroy() override { Forward(Callback::OnDestroy); }
  void Update(float) override { Forward(Callback::Update); }
  void FixedUpdate(float) override { Forward(Callback::FixedUpdate); }
  void LateUpdate(float) override { Forward(Callback::LateUpdate); }

  void CreateInstance();
  const MethodHandle& MethodFor(Callback callback, int argumentCount) const;
  void Forward(Callback callback, const Values& arguments = {});

  ScriptObject _hosted;
  mutable std::array<MethodHandle, static_cast<int>(Callback::Count)> _methods;  // Null until found.

  engine::Named<bool> _flags;
  engine::Named<double> _numbers;
  engine::Named<std::string> _texts;
  engine::Named<engine::Color> _colors;
  engine::Named<engine::Ref<engine::Node>> _nodes;
  engine::Named<engine::Ref<engine::Asset>> _assets;
};

}  // namespace ScriptBridge
