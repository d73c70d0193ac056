/*
 * Registers the scene side of the engine for scripts: events, nodes, components, tasks, time,
 * application and device facts, and scene loading. BindScene is the one entry point and runs the
 * helpers in turn, starting with Object, the base that several later classes name. Most entries
 * point straight at engine methods; lambdas stand in where an argument or result has to be
 * adapted. Engine state such as the time or the current scene is fetched inside those lambdas at
 * each call, so scripts do not work with values captured at binding.
 */
#include "engine/scene/scene.h"

#include "engine/core/time.h"
#include "engine/loop/application.h"
#include "engine/loop/engine.h"
#include "engine/ports/device.h"
#include "hotupdate/script/bindings/binding.h"
#include "hotupdate/script/bindings/bindings.h"
#include "hotupdate/script/component_redirects.h"
#include "hotupdate/script/script_behaviour.h"
#include "hotupdate/update/updateable.h"

// Nodes, components, the scene, time and tasks, and the facts of the application.
namespace ScriptBridge {
namespace {

using namespace engine;

// Copies a range of nodes into a list of plain pointers. The list is a snapshot: children added or
// moved afterwards do not change it, and it does not own the nodes. An empty range gives an empty
// list.
std::vector<Node*> ListOfNodes(OwnedRange<Node> nodes) {
  std::vector<Node*> list;
  for (Node& node : nodes) list.push_back(&node);
  return list;
}

// Each signature of event is a script class of its own. The first template argument is the type of
// the callable and the rest are the types of its arguments, so an event with another signature
// needs another line here.
void BindEvents(HostApi& api) {
  Event<EngineAction<>>(api, "Event");
  Event<EngineAction<bool>, bool>(api, "Event<bool>");
  Event<EngineAction<int>, int>(api, "Event<int>");
  Event<EngineAction<float>, float>(api, "Event<float>");
  Event<EngineAction<Vec2>, Vec2>(api, "Event<Vec2>");
  Event<EngineAction<std::string>, const std::string&>(api, "Event<string>");
  // The node is passed as a Ref here, while the event with a number below passes a plain
  // reference. The callable's signature and the argument types after it have to agree.
  Event<std::function<void(Ref<Node>)>, Ref<Node>>(api, "Event<Node>");
  Event<std::function<void(Node&, int)>, Node&, int>(api, "Event<Node,int>");
}

// Node and RectTransform belong together: FindRect and GetRect lead from a node to its rectangle,
// and GetNode leads back. ToString and Path are the same function, so a node turned into text
// shows its path. Find passes on the pointer it gets, while Get returns a reference whose address
// is taken for the script.
void BindNode(HostApi& api) {
  Class<Node, Object>(api, "Node")
      .Constructor(&Node::Create)
      .Function("Instantiate", &Node::Instantiate)
      .Function("Destroy", &Node::Destroy)
      .Function("DestroyNow", &Node::DestroyNow)
      .Function("KeepAcrossScenes", &Node::KeepAcrossScenes)
      .Field("name", &Node::name)
      .Field("tag", &Node::tag)
      .Function("ToString", &Node::Path)
      .Function("IsActive", &Node::IsActive)
      .Function("IsActiveSelf", &Node::IsActiveSelf)
      .Function("SetActive", &Node::SetActive)
      .Function("Parent", &Node::Parent)
      .Function("Root", &Node::Root)
      .Function("IsWithin", &Node::IsWithin)
      .Function("SetParent",
                [](Node& node, Node* parent, bool keepWorld) {
                  // Scripts say with a bool what the engine says with an enumeration: true keeps
                  // the placement in the world, so the local values have to change to suit the new
                  // parent, and false keeps the local values, so the node may move in the world.
                  node.SetParent(parent, keepWorld ? Keep::WorldPlacement : Keep::LocalPlacement);
                })
      .Function("Children", [](const Node& node) { return ListOfNodes(node.Children()); })
      .Function("ChildCount", &Node::ChildCount)
      .Function("Child", &Node::Child)
      .Function("SiblingIndex", &Node::SiblingIndex)
      .Function("SetSiblingIndex", &Node::SetSiblingIndex)
      .Function("SetAsFirstSibling", &Node::SetAsFirstSibling)
      .Function("SetAsLastSibling", &Node::SetAsLastSibling)
      .Function("Find", [](const Node& node, std::string_view path) { return node.Find(path); })
      .Function("Get", [](const Node& node, std::string_view path) { return &node.Get(path); })
      .Function("Path", &Node::Path)
      .Function("AddComponent", &AddHostComponent)
      .Function("GetComponent", &FindHostComponent)
      .Function("LocalPosition", &Node::LocalPosition)
      .Function("LocalRotation", &Node::LocalRotation)
      .Function("LocalScale", &Node::LocalScale)
      .Function("SetLocalPosition", &Node::SetLocalPosition)
      .Function("SetLocalRotation", &Node::SetLocalRotation)
      .Function("SetLocalScale", &Node::SetLocalScale)
      .Function("Position", &Node::Position)
      .Function("Rotation", &Node::Rotation)
      .Function("Scale", &Node::Scale)
      .Function("SetPosition", &Node::SetPosition)
      .Function("SetRotation", &Node::SetRotation)
      .Function("LocalToWorld", &Node::LocalToWorld)
      .Function("WorldToLocal", &Node::WorldToLocal)
      .Function("FindRect", &Node::FindRect)
      .Function("GetRect", &Node::GetRect);
  // Registered without a base, unlike Node and Component, so Object is not named as its parent
  // class here.
  Class<RectTransform>(api, "RectTransform")
      .Function("GetNode", &RectTransform::GetNode)
      .Function("AnchorMin", &RectTransform::AnchorMin)
      .Function("AnchorMax", &RectTransform::AnchorMax)
      .Function("SetAnchors", &RectTransform::SetAnchors)
      .Function("Pivot", &RectTransform::Pivot)
      .Function("SetPivot", &RectTransform::SetPivot)
      .Function("AnchoredPosition", &RectTransform::AnchoredPosition)
      .Function("SetAnchoredPosition", &RectTransform::SetAnchoredPosition)
      .Function("SizeDelta", &RectTransform::SizeDelta)
      .Function("SetSizeDelta", &RectTransform::SetSizeDelta)
      .Function("Size", &RectTransform::Size)
      .Function("SetSize", &RectTransform::SetSize)
      .Function("OffsetMin", &RectTransform::OffsetMin)
      .Function("OffsetMax", &RectTransform::OffsetMax)
      .Function("SetOffsets", &RectTransform::SetOffsets)
      .Function("Bounds", &RectTransform::Bounds);
  // GetComponent searches the component's own node, so a script can go from one component to
  // another on the same node without fetching the node first. It uses the same look-up as Node's
  // GetComponent.
  Class<Component, Object>(api, "Component")
      .Function("GetNode", &Component::GetNode)
      .Function("GetComponent", [](Component& self, Type type) { return FindHostComponent(self.GetNode(), type); })
      .Function("IsEnabled", &Component::IsEnabled)
      .Function("SetEnabled", &Component::SetEnabled)
      .Function("IsLive", &Component::IsLive)
      .Function("Destroy", &Component::Destroy);
  // Name is a field under its own capitalised name, distinct from the lower-case name of a Node.
  Class<ScriptBehaviour, Component>(api, "ScriptBehaviour")
      .Field("Name", &ScriptBehaviour::Name)
      .Function("ToString", &ScriptBehaviour::ToString);
}

// Scripts have always called the engine's coroutines tasks, and keep those names.
void BindTasks(HostApi& api) {
  // Task and Wait have no members bound here. Scripts can hold them and pass them on, but find
  // nothing to call on them.
  Class<HostTask>(api, "Task");
  Class<Wait>(api, "Wait");
  Class<RunningCoroutine, Object>(api, "RunningTask").Function("Stop", &RunningCoroutine::Stop);
  // These two go into the globals, so scripts call them without naming a class.
  Binding(api, HostApi::kGlobals).Function("StartTask", &StartCoroutine).Function("EndOfFrame", &EndOfFrame);
  // CloseCoroutine takes the task as a raw Value, because it has to ask whether the task is still
  // alive before converting it to a Ref. A task that has ended is passed on as a null Ref; a live
  // one is converted and closed.
  Class<Updateable, Component>(api, "ScriptBridge.Updateable")
      .MadeByHost()
      .Function("RunCoroutine", &Updateable::RunCoroutine)
      .Function("CloseCoroutine", [](const Value& task) {
        // One that has ended needs no closing.
        Updateable::CloseCoroutine(task.IsAlive() ? FromValue<Ref<RunningCoroutine>>(task) : nullptr);
      });
  // The properties call Time() on every read, so a script that reads delta in two frames gets each
  // frame's own value. The fixed step is a constant and is handed over once. The time scale is
  // bound to the member itself instead of through a getter.
  Binding(api, "Time")
      .Property("frame", [] { return Time().frame; })
      .Property("delta", [] { return Time().delta; })
      .Property("seconds", [] { return Time().seconds; })
      .Property("sinceSceneLoad", [] { return Time().SinceSceneLoad(); })
      .Property("realSeconds", &RealSeconds)
      .Constant("fixedDelta", Engine::kFixedStepSeconds)
      .Static<Time, &FrameTime::scale>("scale");
}

// Application covers the running program, and Device the machine it runs on. Both read from
// TheDevice(), from its application and facts parts, while Quit and the two switches act on App().
void BindApplication(HostApi& api) {
  Binding(api, "Application")
      .Function("Quit", [] { App().Quit(); })
      .Static<App, &Application::verticalSync>("verticalSync")
      .Static<App, &Application::keepScreenAwake>("keepScreenAwake")
      .Property("version", [] { return TheDevice().application.version; })
      .Property("companyName", [] { return TheDevice().application.companyName; })
      .Property("platformName", [] { return TheDevice().application.platformName; });
  Binding(api, "Device")
      .Property("uniqueId", [] { return TheDevice().facts.uniqueId; })
      .Property("name", [] { return TheDevice().facts.name; })
      .Property("operatingSystem", [] { return TheDevice().facts.operatingSystem; })
      .Property("processorCount", [] { return TheDevice().facts.processorCount; })
      .Property("systemMemoryMegabytes", [] { return TheDevice().facts.systemMemoryMegabytes; })
      .Property("graphicsMemoryMegabytes", [] { return TheDevice().facts.graphicsMemoryMegabytes; })
      .Property("graphicsVendorId", [] { return TheDevice().facts.graphicsVendorId; });
}

}  // namespace

// Object has to stay registered for Node, Component, Tween and the other classes that name it as
// their base.
void BindScene(HostApi& api) {
  Class<Object>(api, "Object");
  BindEvents(api);
  BindNode(api);
  BindTasks(api);
  BindApplication(api);
  // A load is followed by polling: a script reads progress and isDone from the object, and both
  // return the current members.
  Class<SceneLoad>(api, "SceneLoad")
      .Property("progress", [](const SceneLoad& load) { return load.progress; })
      .Property("isDone", [](const SceneLoad& load) { return load.isDone; });
  // TheScene() is called anew in each function, so no reference to a scene is kept in the binding.
  // Roots gives a snapshot list, as Children does for a node.
  Binding(api, "Scene")
      .Function("Name", [] { return TheScene().Name(); })
      .Function("Roots", [] { return ListOfNodes(TheScene().Roots()); })
      .Function("Find", [](std::string_view path) { return TheScene().Find(path); })
      .Function("Load", [](std::string_view name) { return TheScene().Load(name); })
      .Static<TheScene, &Scene::onLoaded>("onLoaded")
      .Static<TheScene, &Scene::onUnloaded>("onUnloaded");
}

}  // namespace ScriptBridge
