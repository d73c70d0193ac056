#include "hotupdate/script/script_behaviour.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "hotupdate/script/runtime/domain.h"
#include "hotupdate/script/runtime/script_runtime.h"

namespace ScriptBridge {
namespace {

// In the order of the callbacks' enumeration.
constexpr std::string_view kMethodNames[] = {
    "OnCreate",       "OnEnable",         "OnStart",     "OnDisable",   "OnDestroy", "OnQuit",
    "OnFocus",        "OnPause",          "OnInvisible", "OnVisible",   "OnEndDrag", "OnBeginDrag",
    "OnTriggerBegin", "OnCollisionBegin", "Update",      "FixedUpdate", "LateUpdate"};

template <class T>
void SetFields(const Value& object, const engine::Named<T>& settings) {
  for (const auto& [name, setting] : settings) object.Set(name, ToValue(setting));
}

// A whole number reaches the script as an integer, so that it prints without a fraction.
Value NumberOf(double number) {
  constexpr double kLargestExact = 1LL << 53;
  const bool isWhole = std::trunc(number) == number && std::abs(number) <= kLargestExact;
  return isWhole ? Value(static_cast<std::int64_t>(number)) : Value(number);
}

}  // namespace

ScriptBehaviour::ScriptBehaviour(Domain& domain, const Value& instance)
    : ScriptAdapter(domain, instance), Name(instance.InstanceOf()->FullName()) {
  Retire();
}

void ScriptBehaviour::SetScriptInstance(const ScriptObject& instance) {
  _hosted = instance;
  _methods = {};
  StandFor(instance);
  if (!instance) return;
  Name = instance.GetType().FullName();
  AppDomain()->SetCounterpart(instance, detail::Describe(*this));
}

const ScriptObject& ScriptBehaviour::RequireInstance() {
  if (!_hosted) OnCreate();
  return _hosted;
}

std::string ScriptBehaviour::ToString() const {
  const ScriptObject instance = ScriptInstance();
  return instance ? instance.ToString() : Name;
}

void ScriptBehaviour::Expose(engine::Fields& fields) {
  fields("Name", Name);
  fields("flags", _flags);
  fields("numbers", _numbers);
  fields("texts", _texts);
  fields("colors", _colors);
  fields("nodes", _nodes);
  fields("assets", _assets);
}

void ScriptBehaviour::OnTriggerBegin(engine::Collider& other) { Forward(Callback::OnTriggerBegin, ToValues(other)); }

void ScriptBehaviour::OnCollisionBegin(const engine::Collision& collision) {
  Forward(Callback::OnCollisionBegin, ToValues(collision));
}

// Only a class that wants drags takes them from the list that it may stand in.
bool ScriptBehaviour::Handles(engine::PointerEventType type) const {
  if (type == engine::PointerEventType::BeginDrag) return MethodFor(Callback::OnBeginDrag, 1) != nullptr;
  return type == engine::PointerEventType::EndDrag && MethodFor(Callback::OnEndDrag, 1);
}

void ScriptBehaviour::OnPointer(const engine::PointerEvent& event) {
  if (event.type == engine::PointerEventType::BeginDrag) Forward(Callback::OnBeginDrag, ToValues(event));
  if (event.type == engine::PointerEventType::EndDrag) Forward(Callback::OnEndDrag, ToValues(event));
}

void ScriptBehaviour::OnCreate() {
  if (!_hosted) CreateInstance();
  Forward(Callback::OnCreate);
}

void ScriptBehaviour::CreateInstance() {
  const engine::Ref<const ScriptType> type = ScriptRuntime::GetType(Name);
  if (!type) throw InvalidCastError(Name + " is a type of the host, and no script class");
  SetScriptInstance(ScriptObject(type->GetDomain().NewBareObject(*type)));
  try {
    Domain::Construct(_hosted, {});
  } catch (const std::exception&) {
    SetScriptInstance({});
    throw;
  }
  for (const auto& [name, number] : _numbers) _hosted->Set(name, NumberOf(number));
  SetFields(_hosted, _flags);
  SetFields(_hosted, _texts);
  SetFields(_hosted, _colors);
  SetFields(_hosted, _nodes);
  SetFields(_hosted, _assets);
}

const MethodHandle& ScriptBehaviour::MethodFor(Callback callback, int argumentCount) const {
  const auto index = static_cast<std::size_t>(callback);
  if (!_methods[index] && _hosted) _methods[index] = _hosted.GetType().FindMethod(kMethodNames[index], argumentCount);
  return _methods[index];
}

void ScriptBehaviour::Forward(Callback callback, const Values& arguments) {
  if (!_hosted) return;
  ScriptRuntime::Invoke(MethodFor(callback, static_cast<int>(arguments.size())), _hosted, arguments);
}

}  // namespace ScriptBridge
