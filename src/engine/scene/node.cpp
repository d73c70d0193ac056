/*
 * Builds and changes the tree of nodes, keeping ownership, activity and transforms in step. A move
 * goes through Detach, which hands over ownership, and Place, which gives it to a parent or to the
 * scene's roots; RefreshActivity must follow, which settles the flags of the subtree before it
 * runs callbacks. World transforms are computed on demand, with editions telling a child that its
 * parent's has changed. Destruction runs callbacks in FinishSubtree and ends handles in
 * RetireSubtree.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include <fmt/core.h>
#include <glm/ext/quaternion_common.hpp>

#include "engine/core/time.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

Vec3 DivideOrZero(Vec3 v, Vec3 by) {
  return {by.x == 0 ? 0 : v.x / by.x, by.y == 0 ? 0 : v.y / by.y, by.z == 0 ? 0 : v.z / by.z};
}

}  // namespace

Node& Node::Create(std::string name, Node* parent) {
  Node& node = Place(std::unique_ptr<Node>(new Node(std::move(name))), parent);
  node.RefreshActivity();
  return node;
}

Node& Node::Instantiate(const Node& original, Node* parent) {
  Node& copy = Place(original.Clone(), parent);
  copy.name += "(Clone)";
  copy.RefreshActivity();
  return copy;
}

void Node::Destroy() {
  if (_inScene) TheScene()._doomedNodes.emplace_back(this);
}

void Node::DestroyNow() {
  if (_inScene) TheScene().DestroyTogether({this});
}

void Node::SetActive(bool active) {
  if (std::exchange(_activeSelf, active) != active) RefreshActivity();
}

void Node::MarkShown() { _shownAt = RealSeconds(); }

Node& Node::Root() { return _parent ? _parent->Root() : *this; }

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void Node::SetParent(Node* parent, Keep keep) {
  if (parent == _parent) return;
  RequireInScene();
  if (_dying) return;
  if (parent) {
    parent->RequireInScene();
    // Checked before Detach: a node placed under its own descendant would own itself and be cut
    // off from the scene's roots.
    if (parent->IsWithin(*this)) throw std::invalid_argument(fmt::format("{} cannot be its own ancestor", Path()));
  }
  // The world placement is read while the old parent is still attached, as Detach clears _parent.
  // On one axis, a world scale of 6 under a new parent's 2 becomes a local 3.
  if (keep == Keep::WorldPlacement) {
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    Place(Detach(), parent);
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale(parent ? DivideOrZero(scale, parent->Scale()) : scale);
  } else {
    Place(Detach(), parent);
  }
  RefreshActivity();
}

Node& Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw MissingObject(fmt::format("{} has no child {}", Path(), index));
  return *_children.Items()[index];
}

int Node::SiblingIndex() const { return Siblings().IndexOf(*this); }

void Node::SetSiblingIndex(int index) {
  RequireInScene();
  OwnedList<Node>& siblings = Siblings();
  std::unique_ptr<Node> self = siblings.Take(*this);
  // The node is already out, so with three siblings in all the count here is 2, and the 3 that
  // SetAsLastSibling passes is clamped to 2, the end of the list.
  siblings.Insert(std::clamp(index, 0, siblings.Count()), std::move(self));
}

void Node::SetAsLastSibling() { SetSiblingIndex(Siblings().Count()); }

// Resolves one step and recurses for the rest. For "a/b" each child named "a" is tried until one
// of them has a "b", so a dead end under the first namesake does not end the search. An empty
// step, as after the slash in "a/", stays at the node.
Node* Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const auto follow = [&](Node* node) {
    return node && slash != std::string_view::npos ? node->Find(path.substr(slash + 1)) : node;
  };
  if (first.empty() || first == ".") return follow(const_cast<Node*>(this));
  if (first == "..") return follow(_parent);
  for (const auto& child : _children.Items()) {
    if (child->name != first) continue;
    if (Node* found = follow(child.get())) return found;
  }
  return nullptr;
}

Node& Node::Get(std::string_view path) const {
  Node* node = Find(path);
  if (!node) throw MissingObject(fmt::format("{} has no child \"{}\"", Path(), path));
  return *node;
}

std::string Node::Path() const { return _parent ? _parent->Path() + '/' + name : name; }

bool Node::PathEndsIn(std::string_view path) const {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return name == path;
  return name == path.substr(slash + 1) && _parent && _parent->PathEndsIn(path.substr(0, slash));
}

Component& Node::Add(const ComponentType& type) {
  Component& component = AttachComponent(type);
  component.CreateIfDue();
  component.UpdateLiveness();
  return component;
}

Quat Node::Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }

Vec3 Node::Scale() const { return _parent ? _parent->Scale() * _localScale : _localScale; }

void Node::SetRotation(Quat rotation) {
  // The conjugate undoes the parent's rotation, which holds for unit quaternions only.
  SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

// Undoes the ancestors' transforms from the root down, then this node's offset, rotation and
// scale, the reverse of the order in which UpdateWorld applies them. On one axis, 7 with a
// position of 3 and a scale of 2 gives (7 - 3) / 2 = 2.
Vec3 Node::WorldToLocal(Vec3 point) const {
  Vec3 offset = (_parent ? _parent->WorldToLocal(point) : point) - _localPosition;
  if (_localRotation != kNoRotation) offset = glm::conjugate(_localRotation) * offset;
  return DivideOrZero(offset, _localScale);
}

RectTransform& Node::GetRect() {
  if (!_rect) {
    _rect.reset(new RectTransform(*this));
    // Runs once _rect is set, because children that have rectangles look this one up through
    // FindRect.
    _rect->Refresh();
  }
  return *_rect;
}

Node& Node::Attach(std::unique_ptr<Node> child) {
  Node& node = _children.Append(std::move(child));
  node._parent = this;
  // Forces a rebuild even if the new parent's edition happens to equal the one remembered from the
  // old parent.
  node._moved = true;
  if (node._rect) node._rect->Refresh();
  return node;
}

Component& Node::AttachComponent(const ComponentType& type) {
  Component& component = _components.Append(type.make());
  component._node = this;
  component._type = &type;
  return component;
}

OwnedList<Node>& Node::Siblings() const { return _parent ? _parent->_children : TheScene()._roots; }

std::unique_ptr<Node> Node::Detach() {
  std::unique_ptr<Node> self = Siblings().Take(*this);
  _parent = nullptr;
  _moved = true;
  return self;
}

Node& Node::Place(std::unique_ptr<Node> node, Node* parent) {
  if (parent) parent->RequireInScene();
  const auto enterScene = [](const auto& self, Node& entering) -> void {
    entering._inScene = true;
    for (Node& child : entering.Children()) self(self, child);
  };
  if (!node->_inScene) enterScene(enterScene, *node);
  if (parent) return parent->Attach(std::move(node));
  if (node->_rect) node->_rect->Refresh();
  return TheScene()._roots.Append(std::move(node));
}

void Node::RefreshActivity() {
  std::vector<Ref<Component>> affected;
  SpreadActivity(affected);
  RunActivityCallbacks(affected);
}

// Needs the parent's _active to be settled. Where a node's flag stays the same the walk stops,
// since its descendants' flags follow from it and their own switches. Children add their
// components before the node adds its own, which gives the callbacks their children-first order.
void Node::SpreadActivity(std::vector<Ref<Component>>& affected) {
  const bool active = _inScene && _activeSelf && (!_parent || _parent->_active);
  if (std::exchange(_active, active) == active) return;
  if (active) MarkShown();
  for (Node& child : Children()) child.SpreadActivity(affected);
  for (Component& component : Components()) affected.emplace_back(component);
}

// The Refs are tested in both loops because an earlier callback may have destroyed a later
// component.
void Node::RunActivityCallbacks(const std::vector<Ref<Component>>& affected) {
  for (const Ref<Component>& component : affected) {
    if (component) component->CreateIfDue();
  }
  for (const Ref<Component>& component : affected) {
    if (component) component->UpdateLiveness();
  }
}

void Node::FinishSubtree() {
  // Callbacks may add to the subtree or rearrange it, so it is gathered anew until nothing is left.
  std::vector<Component*> unfinished;
  const auto gather = [&unfinished](const auto& self, Node& node) -> void {
    // Set anew in each round, so nodes that a callback has added are barred from SetParent too.
    node._dying = true;
    for (Component& component : node.Components()) {
      if (!component._finished) unfinished.push_back(&component);
    }
    for (Node& child : node.Children()) self(self, child);
  };
  do {
    unfinished.clear();
    gather(gather, *this);
    for (Component* component : unfinished) component->Finish();
  } while (!unfinished.empty());
}

void Node::RetireSubtree() {
  Retire();
  _inScene = _active = false;
  for (Component& component : Components()) component.Retire();
  for (Node& child : Children()) child.RetireSubtree();
}

std::unique_ptr<Component> Node::RemoveComponent(Component& component) {
  component.Retire();
  return _components.Take(component);
}

// The parent's is up to date.
void Node::UpdateWorld() const {
  static constexpr Affine kWorld;
  const Affine& parent = _parent ? _parent->_toWorld : kWorld;
  if (_localRotation == kNoRotation) {
    _toWorld.x = parent.x * _localScale.x;
    _toWorld.y = parent.y * _localScale.y;
    _toWorld.z = parent.z * _localScale.z;
  } else {
    _toWorld.x = parent.Direction(_localRotation * Vec3(_localScale.x, 0, 0));
    _toWorld.y = parent.Direction(_localRotation * Vec3(0, _localScale.y, 0));
    _toWorld.z = parent.Direction(_localRotation * Vec3(0, 0, _localScale.z));
  }
  _toWorld.origin = parent.Point(_localPosition);
  // Remembering the parent's edition and raising its own passes a move down lazily: if the parent
  // goes from 4 to 5, a child that remembers 4 rebuilds at its next ToWorld, and its new edition
  // makes its own children rebuild when they are asked.
  _parentEdition = _parent ? _parent->_worldEdition : 0;
  ++_worldEdition;
  _moved = false;
}

void Node::RequireInScene() const {
  if (!_inScene) throw MissingObject(fmt::format("{} is not in the scene", Path()));
}

void Node::ThrowMissingComponent(const std::type_info& type) const {
  throw MissingObject(fmt::format("{} has no {}", Path(), TypeName(type)));
}

}  // namespace engine
