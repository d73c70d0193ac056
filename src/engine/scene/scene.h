#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace engine {

// A scene load that has been asked for. One that a later load overtakes is done when that one is.
struct SceneLoad {
  float progress = 0;
  bool isDone = false;
};

// Everything that exists in the game: the root nodes of the loaded scene and those kept from earlier ones.
class Scene {
 public:
  const std::string& Name() const { return _name; }
  OwnedRange<Node> Roots() const { return OwnedRange(_roots); }

  // The first active node whose path ends in this one.
  Node* Find(std::string_view path) const;

  // The names of the game's scenes; a scene's build index is its place here.
  std::vector<std::string> buildOrder;

  // Replaces the scene by the asset "scenes_p/NAME" at the end of the frame. An unknown one throws MissingObject.
  std::shared_ptr<const SceneLoad> Load(std::string_view name);
  std::shared_ptr<const SceneLoad> Load(int buildIndex);

  // Each with the scene's name: after the old scene's nodes are gone, and after the new one's are created.
  Signal<const std::string&> onUnloaded;
  Signal<const std::string&> onLoaded;

  // Calls every live component, children before their parents.
  void Broadcast(const std::function<void(Component&)>& callback) const;

  // The loop's share: the destruction and the load that the frame has asked for, and the end of everything.
  void EndFrame();
  void Clear();

 private:
  friend class Component;
  friend class Node;

  void DestroyDoomed();
  void DestroyTogether(const std::vector<Ref<Node>>& nodes);
  void Swap();

  std::string _name;
  OwnedList<Node> _roots;

  std::vector<Ref<Node>> _doomedNodes;
  std::vector<Ref<Component>> _doomedComponents;
  std::vector<std::unique_ptr<Object>> _remains;  // Destroyed, but pointers to them hold until the frame's end.

  Ref<Node> _next;
  std::shared_ptr<SceneLoad> _load;
};

inline Scene& TheScene() { return Service<Scene>(); }

}  // namespace engine
