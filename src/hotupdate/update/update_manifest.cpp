#include "hotupdate/update/update_manifest.h"

#include <fmt/core.h>

#include "engine/assets/bundle_seal.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/ports/settings_store.h"
#include "foundation/utils/json_mapping.h"

namespace ScriptBridge {
namespace {

using UtilsExtend::FromJson;
using UtilsExtend::Json;

constexpr std::string_view kSettingKey = "Version";
constexpr std::string_view kSignatureKey = "Signature";

UpdateItem ItemOf(const Json& json) {
  return {FromJson<std::string>(json.at("Name")), FromJson<std::string>(json.at("Hash")),
          FromJson<std::uint32_t>(json.at("CRC")), FromJson<std::int64_t>(json.at("Size"))};
}

Json JsonOf(const UpdateManifest& manifest) {
  Json items = Json::object();
  for (const auto& [name, item] : manifest.Items) {
    items[name] = {{"Name", item.Name}, {"Hash", item.Hash}, {"CRC", item.CRC}, {"Size", item.Size}};
  }
  return {{"Version", manifest.Version}, {"Items", items}};
}

void WriteSetting(std::string_view text) {
  try {
    engine::Service<engine::Settings>().Plain().SetText(kSettingKey, text);
  } catch (const engine::SettingsError& error) {
    engine::LogError(error.what());
  }
}

}  // namespace

std::optional<UpdateManifest> UpdateManifest::Parse(std::string_view json) {
  try {
    const Json root = UtilsExtend::ParseJson(json);
    UpdateManifest manifest{.Version = FromJson<int>(root.at("Version"))};
    if (const auto signature = root.find(kSignatureKey); signature != root.end()) {
      manifest.Signature = FromJson<std::string>(*signature);
    }
    for (const auto& [name, member] : root.at("Items").get_ref<const Json::object_t&>()) {
      UpdateItem item = ItemOf(member);
      if (item.Name != name || !engine::IsPlainBundleName(name) || !engine::Hash128::Parse(item.Hash)) {
        return std::nullopt;
      }
      manifest.Items.emplace(name, std::move(item));
    }
    return manifest;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string UpdateManifest::ToJson() const { return JsonOf(*this).dump(); }

std::string UpdateManifest::ToSignedJson() const {
  Json json = JsonOf(*this);
  json[kSignatureKey] = Signature;
  return json.dump();
}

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
