/*
 * Replaces each "include" by the JSON it names, recursively, and returns the result as text.
 * Resolve expands a node's children, then its own include, and has Overlay lay the node's own keys
 * over what came in.
 */
#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/scene/template.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Deeper than this, includes are going round in a circle.
constexpr int kDeepestInclude = 16;

Json Parse(std::string_view text, std::string_view where) {
  try {
    return Json::parse(text, nullptr, true, /*ignore_comments=*/true);
  } catch (const Json::exception& error) {
    throw TemplateError(fmt::format("{}{}", where, error.what()));
  }
}

// Lays one node over another: values replace, components merge field by field, null removes, and children merge with
// those of the same name or follow them.
void Overlay(Json& base, const Json& changes) {
  for (const auto& [key, value] : changes.items()) {
    if (value.is_null()) {
      base.erase(key);
    } else if (key == "children" && value.is_array() && base[key].is_array()) {
      Json& children = base[key];
      for (const Json& child : value) {
        const auto same = std::find_if(children.begin(), children.end(), [&child](const Json& other) {
          return child.contains("name") && other.contains("name") && other["name"] == child["name"];
        });
        // An unnamed child matches nothing and is added at the end.
        same == children.end() ? children.push_back(child) : Overlay(*same, child);
      }
    } else if (value.is_object() && base[key].is_object()) {
      // A merge patch also removes fields set to null, but replaces lists whole.
      base[key].merge_patch(value);
    } else {
      // A list or object under a key the base lacks lands here too, since base[key] has just
      // created a null.
      base[key] = value;
    }
  }
}

// `depth` counts nested includes, not levels of children.
void Resolve(Json& node, const std::string& parentPath, const IncludeReader& read, int depth) {
  if (!node.is_object()) return;
  const bool isNamed = node.contains("name") && node["name"].is_string();
  const std::string path = parentPath + (isNamed ? node["name"].get<std::string>() : ".");
  if (node.contains("children") && node["children"].is_array()) {
    for (Json& child : node["children"]) Resolve(child, path + '/', read, depth);
  }
  if (!node.contains("include")) return;

  const Json name = node["include"];
  const std::string where = fmt::format("{}: include {}: ", path, name.dump());
  // Sixteen includes inside one another pass; the seventeenth throws.
  if (depth == kDeepestInclude) throw TemplateError(where + "it includes itself");
  const std::optional<std::string> source = name.is_string() ? read(name.get<std::string>()) : std::nullopt;
  if (!source) throw TemplateError(where + "there is no such template");

  Json included = Parse(*source, where);
  if (!included.is_object()) throw TemplateError(where + "expected an object");
  Resolve(included, path + '/', read, depth + 1);
  // Otherwise Overlay would copy the key into the result.
  node.erase("include");
  // The included node is the base, so the including node's values win.
  Overlay(included, node);
  node = std::move(included);
}

}  // namespace

std::string ResolveIncludes(std::string_view json, const IncludeReader& read) {
  Json root = Parse(json, "");
  Resolve(root, "", read, 0);
  return root.dump();
}

}  // namespace engine
