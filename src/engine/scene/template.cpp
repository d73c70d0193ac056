/*
 * Turns include-free JSON into a tree of nodes. BuildPrototype parses the text and gives it to a
 * PrototypeBuilder, whose Shape walks the JSON depth first, creating nodes and components and
 * queueing each component's settings. Once the whole tree stands, ReadSettings works through that
 * queue. Values are read through JsonValue, which refuses the wrong kind with a TemplateError;
 * ReadValue catches that and adds the node's path and the key. The queue points into the parsed
 * JSON, which must therefore outlive the build.
 */
#include "engine/scene/template.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/service.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// The anchors are the lower left and upper right corners as shares of the parent, with y pointing
// up. A preset stretches along an axis where the two differ: "fill-top" runs from x 0 to 1 but has
// y 1 in both, so it stretches in x alone.
struct AnchorPreset {
  std::string_view name;
  Rect anchors;
};

// clang-format off
constexpr AnchorPreset kAnchorPresets[] = {
    {"top-left",    {{0, 1},   {0, 1}}},   {"top",    {{.5, 1},  {.5, 1}}},  {"top-right",    {{1, 1},  {1, 1}}},
    {"left",        {{0, .5},  {0, .5}}},  {"center", {{.5, .5}, {.5, .5}}}, {"right",        {{1, .5}, {1, .5}}},
    {"bottom-left", {{0, 0},   {0, 0}}},   {"bottom", {{.5, 0},  {.5, 0}}},  {"bottom-right", {{1, 0},  {1, 0}}},
    {"fill-top",    {{0, 1},   {1, 1}}},   {"fill",   {{0, 0},   {1, 1}}},   {"fill-bottom",  {{0, 0},  {1, 0}}},
    {"fill-left",   {{0, 0},   {0, 1}}},                                     {"fill-right",   {{1, 0},  {1, 1}}},
};
// clang-format on

constexpr std::string_view kNodeKeys[] = {"name", "tag",    "active", "position", "rotation", "scale",
                                          "size", "anchor", "pivot",  "margin",   "children"};

// The case of the first letter alone tells a component from a node's own key. The cast is needed
// because std::isupper is undefined for a negative char.
bool NamesComponent(const std::string& key) { return !key.empty() && std::isupper(static_cast<unsigned char>(key[0])); }

// A JSON value, read on behalf of one node.
class JsonValue final : public FieldValue {
 public:
  // Holds references only, so the JSON, the node and the asset source must outlive it and whatever
  // Items and Members return.
  JsonValue(const Json& json, Node& node, AssetSource& assets) : _json(json), _node(node), _assets(assets) {}

  bool Bool() const override { return Checked(_json.is_boolean(), "true or false").get<bool>(); }
  double Number() const override { return Checked(_json.is_number(), "a number").get<double>(); }
  std::string Text() const override { return Checked(_json.is_string(), "a text").get<std::string>(); }
  // The path may name a node that is written later in the JSON, which is why settings wait for the
  // second pass.
  Node& ToNode() const override { return _node.Get(Text()); }

  // Text refuses a value that is no string. Refuse does not return, so the color is present when
  // it is read.
  Color ToColor() const override {
    const std::optional<Color> color = Color::FromHex(Text());
    if (!color) Refuse("#RRGGBB or #RRGGBBAA");
    return *color;
  }

  int Choice(std::string_view names) const override {
    // The spaces around both texts keep part of a name from matching. For the names "Left Center
    // Right" and the text "Center", the match begins at 5 with one space before it, which gives
    // the index 1.
    const std::string list = fmt::format(" {} ", names);
    const std::size_t at = list.find(fmt::format(" {} ", Text()));
    if (at == std::string::npos) Refuse(fmt::format("one of {}", names));
    return static_cast<int>(std::count(list.begin(), list.begin() + at, ' '));
  }

  Asset& ToAsset() const override {
    Asset* asset = _assets.Resolve(Text());
    if (!asset) throw TemplateError(fmt::format("there is no asset {}", _json.dump()));
    return *asset;
  }

  std::vector<std::unique_ptr<FieldValue>> Items() const override {
    std::vector<std::unique_ptr<FieldValue>> items;
    // Items keep the same node, so a node path inside a list is looked up just as one outside it.
    for (const Json& item : Checked(_json.is_array(), "a list")) {
      items.push_back(std::make_unique<JsonValue>(item, _node, _assets));
    }
    return items;
  }

  std::vector<std::pair<std::string, std::unique_ptr<FieldValue>>> Members() const override {
    std::vector<std::pair<std::string, std::unique_ptr<FieldValue>>> members;
    for (const auto& member : Checked(_json.is_object(), "an object").items()) {
      members.emplace_back(member.key(), std::make_unique<JsonValue>(member.value(), _node, _assets));
    }
    return members;
  }

  Vec4 Numbers(int count) const override {
    // A lone number fills all four components whatever the count, so a margin of 10 means 10 on
    // each side. From a list, the components past the count stay 0.
    if (_json.is_number()) return Vec4(static_cast<float>(Number()));
    Checked(_json.is_array() && std::ssize(_json) == count, fmt::format("{} numbers", count));
    Vec4 numbers(0);
    // Each item goes through a JsonValue of its own, so that an error quotes the bad item and not
    // the whole list.
    for (int i = 0; i < count; ++i) numbers[i] = static_cast<float>(JsonValue(_json[i], _node, _assets).Number());
    return numbers;
  }

  [[noreturn]] void Refuse(std::string_view expected) const override {
    throw TemplateError(fmt::format("expected {}, not {}", expected, _json.dump()));
  }

  // Two numbers with the given z, or three.
  Vec3 Point(float z) const { return _json.size() == 2 ? Vec3(Vec2(Numbers(2)), z) : Vec3(Numbers(3)); }

  // One number turns about z; otherwise three are needed, one for each Euler angle.
  Quat Rotation() const { return _json.is_number() ? RotationZ(Numbers(1).x) : FromEuler(Numbers(3)); }

  // Takes a preset's name, two numbers for a point that serves as both corners, or four as min x,
  // min y, max x, max y.
  Rect Anchors() const {
    if (_json.is_string()) {
      const auto* preset = std::ranges::find(kAnchorPresets, Text(), &AnchorPreset::name);
      if (preset == std::end(kAnchorPresets)) Refuse("the name of an anchor");
      return preset->anchors;
    }
    if (_json.size() == 2) return {Numbers(2), Numbers(2)};
    const Vec4 corners = Numbers(4);
    return {{corners.x, corners.y}, {corners.z, corners.w}};
  }

 private:
  // Checking before the conversion makes a wrong kind end in Refuse's message, not in the JSON
  // library's own type error.
  const Json& Checked(bool isRight, std::string_view expected) const {
    if (!isRight) Refuse(expected);
    return _json;
  }

  const Json& _json;
  Node& _node;
  AssetSource& _assets;
};

}  // namespace

// Builds a tree in two passes: first the nodes and their components, then the components' settings, which may refer to
// any of them.
class PrototypeBuilder {
 public:
  explicit PrototypeBuilder(AssetSource& assets) : _assets(assets) {}

  // For one call per builder, since _unread is not emptied afterwards. If anything throws, the
  // unfinished tree goes with `root`.
  std::unique_ptr<Node> Build(std::string_view name, const Json& json) {
    std::unique_ptr<Node> root(new Node(std::string(name)));
    Shape(*root, json);
    for (const Unread& unread : _unread) ReadSettings(unread);
    return root;
  }

 private:
  // Both pointers are borrowed: the tree owns the component, and the parsed document holds the
  // settings.
  struct Unread {
    Component* component;
    std::string typeName;
    const Json* settings;
  };

  [[noreturn]] static void Fail(const Node& node, std::string_view key, std::string_view problem) {
    throw TemplateError(fmt::format("{}: {}: {}", node.Path(), key, problem));
  }

  // Hands a value to `read`, and names the place when that fails.
  template <class Reader>
  void ReadValue(Node& node, std::string_view key, const Json& value, Reader read) {
    // A Json::exception is no std::runtime_error, so it passes through here and is converted in
    // BuildPrototype.
    try {
      read(JsonValue(value, node, _assets));
    } catch (const std::runtime_error& error) {
      Fail(node, key, error.what());
    }
  }

  template <class Reader>
  void ReadIfGiven(Node& node, const Json& json, const char* key, Reader read) {
    // A missing key leaves the default alone. The test must come first, as operator[] on a const
    // object requires the key to exist.
    if (json.contains(key)) ReadValue(node, key, json[key], read);
  }

  void Shape(Node& node, const Json& json) {
    if (!json.is_object()) Fail(node, json.dump(), "expected an object");
    // The name comes before the rest so that later errors show it in the path.
    ReadIfGiven(node, json, "name", [&](const JsonValue& value) { node.name = value.Text(); });
    ReadIfGiven(node, json, "tag", [&](const JsonValue& value) { node.tag = value.Text(); });
    ReadIfGiven(node, json, "active", [&](const JsonValue& value) { node._activeSelf = value.Bool(); });
    Place(node, json);

    for (const auto& [key, value] : json.items()) {
      if (NamesComponent(key)) {
        AddComponents(node, key, value);
      } else if (std::ranges::find(kNodeKeys, key) == std::end(kNodeKeys)) {
        // Refusing unknown keys makes a misspelt one fail. An "include" that was never resolved
        // ends here too.
        Fail(node, key, "unknown key");
      }
    }
    if (!json.contains("children")) return;
    if (!json["children"].is_array()) Fail(node, "children", "expected a list");
    // The child is attached before it is shaped, so that its path in an error includes its
    // ancestors. It is called "Node" unless it has a name.
    for (const Json& child : json["children"]) Shape(node.Attach(std::unique_ptr<Node>(new Node("Node"))), child);
  }

  void Place(Node& node, const Json& json) {
    Vec3 position(0);
    ReadIfGiven(node, json, "position", [&](const JsonValue& value) { position = value.Point(0); });
    ReadIfGiven(node, json, "rotation", [&](const JsonValue& value) { node.SetLocalRotation(value.Rotation()); });
    // One number scales all three axes; two leave z at 1.
    ReadIfGiven(node, json, "scale", [&](const JsonValue& value) { node.SetLocalScale(value.Point(1)); });
    node.SetLocalPosition(position);
    // Any one of these three keys gives the node a rect; without them it keeps a plain transform.
    if (!json.contains("size") && !json.contains("anchor") && !json.contains("pivot")) return;

    Rect anchors{Vec2(0.5f), Vec2(0.5f)};
    ReadIfGiven(node, json, "anchor", [&](const JsonValue& value) { anchors = value.Anchors(); });
    // Unless given, the pivot follows the anchors: "top-left" puts it at (0, 1), so the rect grows
    // inward from that corner.
    Vec2 pivot = anchors.Center();
    Vec2 size(0);
    Vec4 margin(0);
    ReadIfGiven(node, json, "pivot", [&](const JsonValue& value) { pivot = value.Numbers(2); });
    ReadIfGiven(node, json, "size", [&](const JsonValue& value) { size = value.Numbers(2); });
    ReadIfGiven(node, json, "margin", [&](const JsonValue& value) { margin = value.Numbers(4); });

    // Margins count only along the axes that stretch, and the size only along the others.
    const Vec2 stretches(anchors.min.x != anchors.max.x, anchors.min.y != anchors.max.y);
    // Margins are written left, top, right, bottom. With y up, left and bottom come before the
    // rect, right and top after it.
    const Vec2 before = Vec2(margin.x, margin.w) * stretches;
    const Vec2 after = Vec2(margin.z, margin.y) * stretches;
    RectTransform& rect = node.GetRect();
    rect.SetAnchors(anchors.min, anchors.max);
    rect.SetPivot(pivot);
    // With "fill", a margin of [10, 20, 30, 40] and no position, `before` is (10, 40) and `after`
    // is (30, 20). The size delta is then (-40, -60), and the default pivot of (.5, .5) gives the
    // anchored position (-10, 10).
    rect.SetSizeDelta(size * (1.f - stretches) - before - after);
    rect.SetAnchoredPosition(Vec2(position) + before * (1.f - pivot) - after * pivot);
  }

  void AddComponents(Node& node, const std::string& typeName, const Json& settings) {
    // A list adds one component of the type for each item, and an empty list adds none.
    if (settings.is_array()) {
      for (const Json& each : settings) AddComponents(node, typeName, each);
      return;
    }
    const ComponentType* type = Service<ComponentRegistry>().Find(typeName);
    if (!type) Fail(node, typeName, "unknown component");
    if (!settings.is_object()) Fail(node, typeName, "expected an object");
    _unread.push_back({&node.AttachComponent(*type), typeName, &settings});
  }

  void ReadSettings(const Unread& unread) {
    Component& component = *unread.component;
    const Fields fields(component);
    for (const auto& item : unread.settings->items()) {
      ReadValue(component.GetNode(), unread.typeName + '.' + item.key(), item.value(), [&](const JsonValue& value) {
        // This key belongs to every component, so it is handled before the component's own fields
        // are tried.
        if (item.key() == "enabled") {
          component.SetEnabled(value.Bool());
        } else if (!fields.Read(item.key(), value)) {
          throw TemplateError("unknown field");
        }
      });
    }
  }

  AssetSource& _assets;
  std::vector<Unread> _unread;
};

std::unique_ptr<Node> BuildPrototype(std::string_view name, std::string_view json, AssetSource& assets) {
  try {
    // The parsed JSON is a temporary that lives until this statement ends, long enough for the
    // pointers that Build queues.
    return PrototypeBuilder(assets).Build(name, Json::parse(json, nullptr, true, /*ignore_comments=*/true));
  } catch (const Json::exception& error) {
    throw TemplateError(error.what());
  }
}

Node& Template::Root() {
  // If building throws, _root stays empty and the next call tries again.
  if (!_root) _root = BuildPrototype(Name(), _json, Service<AssetSource>());
  return *_root;
}

}  // namespace engine
