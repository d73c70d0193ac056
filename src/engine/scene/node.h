#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/owned_list.h"
#include "engine/scene/rect_transform.h"

namespace engine {

// What stays as it is when a node gets another parent.
enum class Keep { LocalPlacement, WorldPlacement };

// An object of the scene: a name, a place among other nodes, a transform, and the components that give it behaviour.
// The scene owns the root nodes, and a node owns its children and components.
//
// Of the look-ups, each `Find` gives null for what is not there, and each `Get` throws MissingObject. A path is child
// names joined by "/", and reaches inactive nodes too; ".." is the parent.
class Node final : public Object {
 public:
  // A new, empty node; without a parent it is a root of the scene.
  static Node& Create(std::string name, Node* parent = nullptr);

  // A copy of a template or of a node of the scene, named like it plus "(Clone)", with its local placement. The whole
  // copy is built first; then its active nodes get their creation callbacks, children first, then their enabled ones.
  static Node& Instantiate(const Node& original, Node* parent = nullptr);

  // Destroys the node and everything under it, at the end of the frame or at once. From the first of their last
  // callbacks on, they ignore SetParent: none gets away with components that have ended.
  void Destroy();
  void DestroyNow();

  // Lets the node's root stay when another scene is loaded.
  void KeepAcrossScenes() { Root()._keptAcrossScenes = true; }

  // A node is active when it and all its ancestors are switched on.
  bool IsActive() const { return _active; }
  bool IsActiveSelf() const { return _activeSelf; }
  void SetActive(bool active);

  // Real seconds at which it last came into view: it became active, or a canvas or group on it began to show it. A
  // control whose meaning changes where it stands, as a card that is drawn again, is marked so too: a press that comes
  // soon after was aimed at what it meant before.
  double ShownAt() const { return _shownAt; }
  void MarkShown();

  // The hierarchy. Later siblings are drawn over earlier ones.
  Node* Parent() const { return _parent; }
  Node& Root();
  bool IsWithin(const Node& ancestor) const;
  void SetParent(Node* parent, Keep keep = Keep::LocalPlacement);
  OwnedRange<Node> Children() const { return OwnedRange(_children); }
  int ChildCount() const { return _children.Count(); }
  Node& Child(int index) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  Node* Find(std::string_view path) const;
  Node& Get(std::string_view path) const;
  std::string Path() const;
  bool PathEndsIn(std::string_view path) const;

  // Components: its own, those at a path, and the nearest from here upwards. T may be a base class or an interface.
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(kComponentType<T>));
  }
  Component& Add(const ComponentType& type);
  template <class T>
  T& GetOrAdd() {
    T* found = Find<T>();
    return found ? *found : Add<T>();
  }
  template <class T>
  T* Find() const;
  template <class T>
  T* Find(std::string_view path) const {
    const Node* node = Find(path);
    return node ? node->Find<T>() : nullptr;
  }
  template <class T>
  T* FindInParents() const {
    T* found = Find<T>();
    return found || !_parent ? found : _parent->FindInParents<T>();
  }
  template <class T>
  T& Get() const {
    T* found = Find<T>();
    if (!found) ThrowMissingComponent(typeid(T));
    return *found;
  }
  template <class T>
  T& Get(std::string_view path) const {
    return Get(path).Get<T>();
  }
  OwnedRange<Component> Components() const { return OwnedRange(_components); }

  // Calls each live component, guarded as the frame's callbacks are.
  template <class Callback>
  void Notify(Callback&& callback) const {
    for (Component& component : Components()) {
      if (component.IsLive()) RunGuarded([&] { callback(component); });
    }
  }

  // The transform in the parent's space.
  Vec3 LocalPosition() const { return _localPosition; }
  Quat LocalRotation() const { return _localRotation; }
  Vec3 LocalScale() const { return _localScale; }
  void SetLocalPosition(Vec3 position) { SetLocal(_localPosition, position); }
  void SetLocalRotation(Quat rotation) { SetLocal(_localRotation, rotation); }
  void SetLocalScale(Vec3 scale) { SetLocal(_localScale, scale); }

  // The transform in the world. An axis with a scale of 0 maps everything back to 0.
  const Affine& ToWorld() const {
    if (_parent) _parent->ToWorld();
    if (_moved || (_parent && _parent->_worldEdition != _parentEdition)) UpdateWorld();
    return _toWorld;
  }
  Vec3 Position() const { return ToWorld().origin; }
  Quat Rotation() const;
  Vec3 Scale() const;
  void SetPosition(Vec3 position) { SetLocalPosition(_parent ? _parent->WorldToLocal(position) : position); }
  void SetRotation(Quat rotation);
  Vec3 LocalToWorld(Vec3 point) const { return ToWorld().Point(point); }
  Vec3 WorldToLocal(Vec3 point) const;

  // The rectangle of a UI node. GetRect gives the node one when it has none.
  RectTransform* FindRect() const { return _rect.get(); }
  RectTransform& GetRect();

 private:
  friend class OwnedList<Node>;
  friend class PrototypeBuilder;
  friend class RectTransform;
  friend class Scene;

  explicit Node(std::string name) : name(std::move(name)) {}

  // Building, without any callback.
  Node& Attach(std::unique_ptr<Node> child);
  Component& AttachComponent(const ComponentType& type);
  std::unique_ptr<Node> Clone() const;

  // Who owns the node.
  OwnedList<Node>& Siblings() const;
  std::unique_ptr<Node> Detach();
  static Node& Place(std::unique_ptr<Node> node, Node* parent);

  // Activity: the flags of a subtree change first, and the callbacks follow.
  void RefreshActivity();
  void SpreadActivity(std::vector<Ref<Component>>& affected);
  static void RunActivityCallbacks(const std::vector<Ref<Component>>& affected);

  // Destruction: callbacks first, then the handles go.
  void FinishSubtree();
  void RetireSubtree();
  std::unique_ptr<Component> RemoveComponent(Component& component);
  static void Finish(Component& component) { component.Finish(); }

  template <class Value>
  void SetLocal(Value& field, Value value) {
    field = value;
    _moved = true;
  }
  void UpdateWorld() const;
  void RequireInScene() const;
  [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

  // What every frame touches comes first. A move does not visit the descendants, most of which nobody will ask about:
  // each finds out for itself that its parent's world transform is no longer the edition that it built on.
  Node* _parent = nullptr;
  mutable std::uint32_t _worldEdition = 0;
  mutable std::uint32_t _parentEdition = 0;
  mutable bool _moved = true;  // Its own placement or its parent is new.
  bool _activeSelf = true;
  bool _active = false;
  bool _inScene = false;  // False for a template's nodes and for destroyed ones.
  bool _dying = false;    // Its destruction has begun.
  bool _keptAcrossScenes = false;
  Vec3 _localPosition{0, 0, 0};
  Quat _localRotation = kNoRotation;
  Vec3 _localScale{1, 1, 1};
  mutable Affine _toWorld;
  OwnedList<Node> _children;
  OwnedList<Component> _components;
  int _place = 0;  // Among its siblings.
  double _shownAt = std::numeric_limits<double>::lowest();
  std::unique_ptr<RectTransform> _rect;

 public:
  std::string name;
  std::string tag;
};

template <class T>
T* Node::Find() const {
  for (const auto& component : _components.Items()) {
    if constexpr (std::is_final_v<T>) {
      if (component->_type == &kComponentType<T>) return static_cast<T*>(component.get());
    } else if (T* found = dynamic_cast<T*>(component.get())) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace engine
