#pragma once

#include "engine/scene/node.h"
#include "hotupdate/script/runtime/value.h"

// What a script's AddComponent and GetComponent do once a domain has been told about behaviours: the type may then be a
// class of the assembly as well as a component of the host.
namespace ScriptBridge {

// Among the host's types alone. Finding gives null when the node has none.
engine::Component& AddHostComponent(engine::Node& node, Type type);
engine::Component* FindHostComponent(const engine::Node& node, Type type);

// The calls on a node.
namespace ObjectComponentRedirect {

void Register(Domain& domain);

// No constructor runs. The node is switched off and then on, so it ends up active whatever it was.
Value AddScriptComponent(engine::Node& node, Type type);

// The first behaviour whose class is exactly this one; a subclass does not count.
Value GetScriptComponent(engine::Node& node, Type type);

}  // namespace ObjectComponentRedirect

// The call on a component, which looks on the component's node.
namespace ComponentLookupRedirect {

void Register(Domain& domain);
Value GetScriptComponent(engine::Component& component, Type type);

}  // namespace ComponentLookupRedirect
}  // namespace ScriptBridge
