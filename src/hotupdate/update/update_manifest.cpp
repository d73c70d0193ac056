#include "hotupdate/update/update_manifest.h"

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/ports/settings_store.h"
#include "foundation/utils/json_mapping.h"

namespace ScriptBridge {
namespace {

using UtilsExtend::FromJson;
using UtilsExtend::Json;

constexpr std::string_view kSettingKey = "Version";

UpdateItem ItemOf(const Json& json) {
  return {FromJson<std::string>(json.at("Name")), FromJson<std::string>(json.at("Hash")),
          FromJson<std::uint32_t>(json.at("CRC")), FromJson<std::int64_t>(json.at("Size"))};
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

std::string UpdateManifest::ToJson() const {
  Json items = Json::object();
  for (const auto& [name, item] : Items) {
    items[name] = {{"Name", item.Name}, {"Hash", item.Hash}, {"CRC", item.CRC}, {"Size", item.Size}};
  }
  return Json{{"Version", Version}, {"Items", items}}.dump();
}

bool UpdateManifest::Lists(const UpdateItem& item) const {
  const auto found = Items.find(item.Name);
  return found != Items.end() && found->second.GetHash() == item.GetHash();
}

std::optional<UpdateManifest> StoredManifest::Read() {
  try {
    return UpdateManifest::Parse(engine::Service<engine::Settings>().Plain().GetText(kSettingKey).value_or(""));
  } catch (const engine::SettingsError& error) {
    engine::LogError(error.what());
    return std::nullopt;
  }
}

void StoredManifest::Write(const UpdateManifest& manifest) { WriteSetting(manifest.ToJson()); }

void StoredManifest::Forget() { WriteSetting(""); }

}  // namespace ScriptBridge
