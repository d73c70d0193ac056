/*
 * Copies a subtree in two passes: first the nodes with newly made components, then the components'
 * settings, with the counterparts at hand for references within the subtree. The result is outside
 * the scene, without callbacks, until Node::Place takes it or its children in.
 */
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace engine {

// Something outside the copied subtree is not in the pairs and is returned as it is, so original
// and copy share it.
Object* Counterparts::Of(Object* original) const {
  for (const auto& [from, to] : pairs) {
    if (from == original) return to;
  }
  return original;
}

std::unique_ptr<Node> Node::Clone() const {
  Counterparts counterparts;
  std::vector<std::pair<Component*, Component*>> components;

  const auto copyShape = [&](const auto& self, const Node& original) -> std::unique_ptr<Node> {
    std::unique_ptr<Node> copy(new Node(original.name));
    counterparts.pairs.emplace_back(&original, copy.get());
    copy->tag = original.tag;
    copy->_activeSelf = original._activeSelf;
    copy->_localPosition = original._localPosition;
    copy->_localRotation = original._localRotation;
    copy->_localScale = original._localScale;
    if (original._rect) copy->_rect.reset(new RectTransform(*copy, *original._rect));
    for (Component& component : original.Components()) {
      Component& twin = copy->AttachComponent(component.Type());
      twin._enabled = component._enabled;
      counterparts.pairs.emplace_back(&component, &twin);
      components.emplace_back(&component, &twin);
    }
    // Attach refreshes the child's rectangle against its parent's, so the parent's has to be
    // copied before this.
    for (const Node& child : original.Children()) copy->Attach(self(self, child));
    return copy;
  };
  std::unique_ptr<Node> copy = copyShape(copyShape, *this);

  // Settings follow once every node exists, since they may refer to any of them.
  for (const auto& [original, twin] : components) Fields(*twin).CopyFrom(Fields(*original), counterparts);
  return copy;
}

}  // namespace engine
