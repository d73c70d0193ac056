#include "hotupdate/update/update_manifest.h"

#include <utility>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/bundle_listing.h"
#include "engine/assets/bundle_seal.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/ports/settings_store.h"

namespace ScriptBridge {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kSettingKey = "Version";

// An item as it is read: a member may come more than once, and the last counts.
struct ReadItem {
  std::optional<std::string> name;
  std::optional<std::string> hash;
  std::optional<std::uint32_t> checksum;
  std::optional<std::int64_t> size;
};

// Reads a manifest as its text goes by. A tree of the whole text would find each member by a search through those
// before it, which makes a text of many members take minutes. Members that it does not know are passed over, whatever
// they hold; every other member must be of its kind, or the whole is no manifest.
class ManifestReader final : public nlohmann::json_sax<Json> {
 public:
  // Nothing while the text is not read, or is no manifest.
  std::optional<UpdateManifest> Take() {
    if (!_isDone || !_version || !_hasItems) return std::nullopt;
    UpdateManifest manifest{.Version = *_version, .Signature = _signature};
    for (const auto& [key, read] : _items) {
      if (!read.name || !read.hash || !read.checksum || !read.size) return std::nullopt;
      manifest.Items.emplace(key, UpdateItem{*read.name, *read.hash, *read.checksum, *read.size});
    }
    return manifest;
  }

  // No member that the manifest has is null, true, false or a fraction.
  bool null() override { return IsPassedOver(); }
  bool boolean(bool) override { return IsPassedOver(); }
  bool number_integer(number_integer_t value) override { return Number(value); }
  bool number_unsigned(number_unsigned_t value) override { return Number(value); }
  bool number_float(number_float_t, const string_t&) override { return IsPassedOver(); }
  bool binary(binary_t&) override { return IsPassedOver(); }

  bool string(string_t& value) override {
    using namespace engine::ListingKey;
    if (IsPassedOver()) return true;
    if (_depth == 1 && _key == kSignature) {
      _signature = std::move(value);
    } else if (_depth == 3 && _key == kName) {
      _item.name = std::move(value);
    } else if (_depth == 3 && _key == kHash) {
      _item.hash = std::move(value);
    } else {
      return false;
    }
    return true;
  }

  bool start_object(std::size_t) override {
    if (IsPassedOver()) {
      ++_skipped;
      return true;
    }
    if (_depth == 0 || (_depth == 1 && _key == engine::ListingKey::kItems)) {
      if (_depth == 1) {
        _items.clear();  // A second "Items" replaces the first.
        _hasItems = true;
      }
    } else if (_depth == 2) {
      _item = {};
      _itemKey = _key;
    } else {
      return false;
    }
    ++_depth;
    _key.clear();
    return true;
  }

  bool end_object() override {
    if (_skipped > 0) {
      --_skipped;
      return true;
    }
    --_depth;
    if (_depth == 2) _items.insert_or_assign(std::move(_itemKey), std::move(_item));
    if (_depth == 0) _isDone = true;
    _key.clear();
    return true;
  }

  // No member that the manifest has is an array.
  bool start_array(std::size_t) override {
    if (!IsPassedOver()) return false;
    ++_skipped;
    return true;
  }

  bool end_array() override {
    --_skipped;
    return true;
  }

  bool key(string_t& value) override {
    if (_skipped == 0) _key = std::move(value);
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  // A member that the manifest does not have, at any depth, whose value is passed over.
  bool IsUnknownMember() const {
    using namespace engine::ListingKey;
    switch (_depth) {
      case 1:
        return _key != kVersion && _key != kItems && _key != kSignature;
      case 3:
        return _key != kName && _key != kHash && _key != kChecksum && _key != kSize;
      default:
        return false;
    }
  }

  bool IsPassedOver() const { return _skipped > 0 || IsUnknownMember(); }

  template <class Value>
  bool Number(Value value) {
    if (IsPassedOver()) return true;
    using namespace engine::ListingKey;
    if (_depth == 1 && _key == kVersion) return Store(value, _version);
    if (_depth == 3 && _key == kChecksum) return Store(value, _item.checksum);
    if (_depth == 3 && _key == kSize) return Store(value, _item.size);
    return false;
  }

  template <class Value, class Field>
  static bool Store(Value value, std::optional<Field>& field) {
    if (!std::in_range<Field>(value)) return false;
    field = static_cast<Field>(value);
    return true;
  }

  int _depth = 0;    // Of the objects that are read: 1 in the manifest, 2 in its items, 3 in an item.
  int _skipped = 0;  // Of the objects and arrays in a member that is passed over.
  std::string _key;  // Of the member whose value comes next, at the present depth.
  bool _isDone = false;

  std::optional<int> _version;
  bool _hasItems = false;
  std::string _signature;
  engine::OrderedMap<std::string, ReadItem> _items;
  std::string _itemKey;
  ReadItem _item;
};

void WriteSetting(std::string_view text) {
  try {
    engine::Service<engine::Settings>().Plain().SetText(kSettingKey, text);
  } catch (const engine::SettingsError& error) {
    engine::LogError(error.what());
  }
}

}  // namespace

std::optional<UpdateManifest> UpdateManifest::Parse(std::string_view json) {
  // The JSON reader takes a NUL byte for the end of the text, and would pass over whatever follows it. No JSON text
  // holds one, not even inside a string.
  if (json.find('\0') != json.npos) return std::nullopt;
  std::optional<UpdateManifest> manifest;
  try {
    ManifestReader reader;
    if (Json::sax_parse(json, &reader)) manifest = reader.Take();
  } catch (const std::exception&) {
    return std::nullopt;  // Such as a manifest that memory cannot hold.
  }
  if (!manifest) return std::nullopt;
  for (const auto& [name, item] : manifest->Items) {
    if (item.Name != name || !engine::IsPlainBundleName(name) || !engine::Hash128::Parse(item.Hash)) {
      return std::nullopt;
    }
  }
  return manifest;
}

std::string UpdateManifest::ToJson() const {
  std::vector<engine::ListedBundle> listed;
  listed.reserve(Items.size());
  for (const auto& [name, item] : Items) listed.push_back({name, item.Hash, item.CRC, item.Size});
  return engine::SignedListing(Version, listed);
}

std::string UpdateManifest::ToSignedJson() const { return engine::WithSignature(ToJson(), Signature); }

bool UpdateManifest::IsSigned() const {
  return engine::IsSigned(kFileName, ToJson(), Signature, engine::Service<engine::BundleKey>().publicKey);
}

bool UpdateManifest::Lists(const UpdateItem& item) const {
  const auto found = Items.find(item.Name);
  return found != Items.end() && found->second.GetHash() == item.GetHash();
}

std::optional<std::string> UpdateManifest::FirstLacking(const UpdateManifest& other) const {
  for (const auto& [name, item] : other.Items) {
    if (!Items.contains(name)) return name;
  }
  return std::nullopt;
}

std::optional<UpdateManifest> StoredManifest::Read() {
  std::string text;
  try {
    text = engine::Service<engine::Settings>().Plain().GetText(kSettingKey).value_or("");
  } catch (const engine::SettingsError& error) {
    engine::LogError(error.what());
    return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  std::optional<UpdateManifest> manifest = UpdateManifest::Parse(text);
  if (manifest && manifest->IsSigned()) return manifest;
  // Such as one that an older game stored, which had no signature yet.
  engine::LogError(fmt::format("The stored update manifest {}, and is forgotten",
                               manifest ? "does not carry the game's signature" : "cannot be read"));
  ClearCache();
  return std::nullopt;
}

void StoredManifest::Write(const UpdateManifest& manifest) { WriteSetting(manifest.ToSignedJson()); }

void StoredManifest::Forget() { WriteSetting(""); }

void StoredManifest::ClearCache() {
  engine::BundleCache::Clear();
  engine::LogInfo("ClearCache");
  Forget();
}

}  // namespace ScriptBridge
