#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/assets/asset_source.h"
#include "engine/scene/node.h"

// Templates and scenes: trees of nodes written as JSON. docs/templates.md describes the form.
namespace engine {

// Says what is wrong and at which node; the caller knows the file.
class TemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The JSON with every "include" replaced by what it names. The reader gives the source of a path, or nothing.
using IncludeReader = std::function<std::optional<std::string>(std::string_view path)>;
std::string ResolveIncludes(std::string_view json, const IncludeReader& read);

// Builds the nodes that include-free JSON describes, of the types in the ComponentRegistry service. They stand outside
// the scene and get no callbacks. The root has the given name unless the JSON names it.
std::unique_ptr<Node> BuildPrototype(std::string_view name, std::string_view json, AssetSource& assets);

// A tree of nodes to make copies of with Node::Instantiate.
class Template : public Asset {
 public:
  Template(std::string name, std::string json) : Asset(std::move(name)), _json(std::move(json)) {}

  // Built on first use, from the assets of the AssetSource service.
  Node& Root();

 private:
  std::string _json;
  std::unique_ptr<Node> _root;
};

// A template whose root's children are the root nodes of a scene.
class SceneAsset final : public Template {
 public:
  using Template::Template;
};

}  // namespace engine
