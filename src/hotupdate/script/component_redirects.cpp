#include "hotupdate/script/component_redirects.h"

#include "hotupdate/script/bindings/binding.h"
#include "hotupdate/script/runtime/domain.h"
#include "hotupdate/script/script_behaviour.h"

namespace ScriptBridge {

engine::Component& AddHostComponent(engine::Node& node, Type type) {
  if (!type.host || !type.host->componentType) throw ArgumentError(type.Name() + " cannot be added to a node");
  return node.Add(*type.host->componentType);
}

engine::Component* FindHostComponent(const engine::Node& node, Type type) {
  if (!type.host || !type.host->isInstance) throw ArgumentError(type.Name() + " is no component");
  for (engine::Component& component : node.Components()) {
    if (type.host->isInstance(&component)) return &component;
  }
  return nullptr;
}

void ObjectComponentRedirect::Register(Domain& domain) {
  domain.RegisterRedirection("Node", "AddComponent", Bind(&AddScriptComponent));
  domain.RegisterRedirection("Node", "GetComponent", Bind(&GetScriptComponent));
}

Value ObjectComponentRedirect::AddScriptComponent(engine::Node& node, Type type) {
  if (type.host) return ToValue(AddHostComponent(node, type));
  if (!type.script->IsA("Component")) throw ArgumentError(type.Name() + " is no component");
  const ScriptObject instance(type.script->GetDomain().NewBareObject(*type.script));
  // The creation callback must find the object in place. A callback of the switch may destroy the node.
  const engine::Ref<engine::Node> host = node;
  host->SetActive(false);
  host->Add<ScriptBehaviour>().SetScriptInstance(instance);
  host->SetActive(true);
  return instance;
}

Value ObjectComponentRedirect::GetScriptComponent(engine::Node& node, Type type) {
  if (type.host) return ToValue(FindHostComponent(node, type));
  for (engine::Component& component : node.Components()) {
    auto* behaviour = dynamic_cast<ScriptBehaviour*>(&component);
    if (behaviour && behaviour->RequireInstance()->InstanceOf() == type.script) return behaviour->RequireInstance();
  }
  return {};
}

void ComponentLookupRedirect::Register(Domain& domain) {
  domain.RegisterRedirection("Component", "GetComponent", Bind(&GetScriptComponent));
}

Value ComponentLookupRedirect::GetScriptComponent(engine::Component& component, Type type) {
  return ObjectComponentRedirect::GetScriptComponent(component.GetNode(), type);
}

}  // namespace ScriptBridge
