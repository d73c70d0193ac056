/*
 * Finds, notifies, loads and destroys nodes across the whole scene. Load only notes a request;
 * EndFrame destroys what is doomed, swaps in a requested scene and then frees the remains.
 * Destroyed things stay in _remains until then, since a callback still running may belong to one
 * of them.
 */
#include "engine/scene/scene.h"

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

Node* FindActive(OwnedRange<Node> nodes, std::string_view path) {
  for (Node& node : nodes) {
    if (!node.IsActive()) continue;
    if (node.PathEndsIn(path)) return &node;
    if (Node* found = FindActive(node.Children(), path)) return found;
  }
  return nullptr;
}

void GatherActive(OwnedRange<Node> nodes, std::vector<Node*>& gathered) {
  for (Node& node : nodes) {
    if (!node.IsActive()) continue;
    // Children go in before their parent. Broadcast calls nobody until the list is complete, so
    // callbacks that change the tree do not disturb this walk.
    GatherActive(node.Children(), gathered);
    gathered.push_back(&node);
  }
}

}  // namespace

Node* Scene::Find(std::string_view path) const { return FindActive(Roots(), path); }

std::shared_ptr<const SceneLoad> Scene::Load(std::string_view name) {
  auto* scene = dynamic_cast<SceneAsset*>(Service<AssetSource>().FindAsset(fmt::format("scenes_p/{}", name)));
  if (!scene) throw MissingObject(fmt::format("there is no scene \"{}\"", name));
  _next = scene->Root();
  // A second request before the swap replaces the scene but shares the first one's progress
  // object.
  if (!_load) _load = std::make_shared<SceneLoad>();
  return _load;
}

std::shared_ptr<const SceneLoad> Scene::Load(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= std::ssize(buildOrder)) {
    throw MissingObject(fmt::format("there is no scene {}", buildIndex));
  }
  return Load(buildOrder[buildIndex]);
}

void Scene::Broadcast(const std::function<void(Component&)>& callback) const {
  std::vector<Node*> nodes;
  GatherActive(Roots(), nodes);
  for (const Node* node : nodes) node->Notify(callback);
}

void Scene::EndFrame() {
  DestroyDoomed();
  if (_load) Swap();
  _remains.clear();
}

void Scene::Clear() {
  // Last callbacks may create new roots, so this repeats until none is left.
  while (_roots.Count() > 0) {
    for (Node& root : Roots()) root.Destroy();
    DestroyDoomed();
  }
  _remains.clear();
}

void Scene::DestroyDoomed() {
  while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
    for (const Ref<Component>& doomed : std::exchange(_doomedComponents, {})) {
      if (doomed) Node::Finish(*doomed);
      // Asked again because a callback run by Finish may have destroyed the component.
      if (doomed) _remains.push_back(doomed->GetNode().RemoveComponent(*doomed));
    }
    DestroyTogether(std::exchange(_doomedNodes, {}));
  }
}

// The last callbacks of all the nodes run before the first node is detached, so they still find
// the others in place.
void Scene::DestroyTogether(const std::vector<Ref<Node>>& nodes) {
  for (const Ref<Node>& node : nodes) {
    if (node) node->FinishSubtree();
  }
  for (const Ref<Node>& node : nodes) {
    // Again, for whatever another node's callback has put here meanwhile.
    if (node) node->FinishSubtree();
    if (Node* finished = node.get()) {
      _remains.push_back(finished->Detach());
      finished->RetireSubtree();
    }
  }
}

void Scene::Swap() {
  // Taken out first, so a Load called from a callback below makes a new request for a later
  // EndFrame.
  const std::shared_ptr<SceneLoad> load = std::exchange(_load, nullptr);
  *load = {.progress = 1, .isDone = true};
  if (!_next) return LogError("a scene's bundle was unloaded before the scene could load");
  // Cloned before anything is destroyed, as a callback may call Load and replace _next.
  const std::unique_ptr<Node> contents = _next->Clone();

  for (Node& root : Roots()) {
    if (!root._keptAcrossScenes) root.Destroy();
  }
  DestroyDoomed();
  if (!_name.empty()) onUnloaded.Emit(_name);

  _name = contents->name;
  Time().sceneLoadedAt = Time().seconds;
  std::vector<Ref<Component>> affected;
  while (contents->ChildCount() > 0) Node::Place(contents->Child(0).Detach(), nullptr).SpreadActivity(affected);
  // The new roots are all placed and their flags set before the first callback, which can thus
  // find the whole scene.
  Node::RunActivityCallbacks(affected);
  onLoaded.Emit(_name);
}

}  // namespace engine
