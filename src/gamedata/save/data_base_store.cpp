// The save's way into and out of the stored settings.

#include <optional>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/ports/entropy.h"
#include "engine/ports/settings_store.h"
#include "foundation/player_cache.h"
#include "foundation/utils/bytes.h"
#include "gamedata/save/data_base.h"
#include "protocol/codecs/compress.h"
#include "protocol/serializer/proto.h"

namespace DataBase {
namespace {

// Every reader of these maps follows their entries, and a null one holds nothing worth keeping.
template <class Key, class Record>
void DropNullEntries(Serializer::Map<Key, Serializer::Struct<Record>>& map) {
  Serializer::Map<Key, Serializer::Struct<Record>> kept;
  for (const auto& entry : map) {
    if (entry.second) kept.insert(entry);
  }
  map = std::move(kept);
}

Serializer::Struct<RoleData> Decode(engine::ByteView bytes) {
  auto record = Serializer::Proto::Unmarshal<RoleData>(bytes);
  if (record) {
    DropNullEntries(record->LevelMap);
    DropNullEntries(record->AdLogDic);
  }
  return record;
}

// Null when there is no stored save, or none any more because it could not be read and was set aside. A failure of the
// settings themselves says nothing about the save, and passes on as engine::SettingsError.
Serializer::Struct<RoleData> LoadOrSetAside(bool& wasSetAside) {
  std::string reason = "it holds no record";
  try {
    const auto text = PlayerCache::RestoreFromSettings<std::optional<std::string>>(roleDataKey);
    if (!text) return nullptr;
    if (auto record = StringToRoleData(*text)) return record;
  } catch (const engine::DamagedSetting& error) {
    reason = error.what();
  } catch (const UtilsExtend::FormatError& error) {
    reason = error.what();
  } catch (const Compress::Error& error) {
    reason = error.what();
  }
  // Marked before it moves, so that a game that ends at any moment from here leaves the telling to the next start.
  engine::Service<engine::Settings>().MarkSetAside(fmt::format("the save cannot be read ({})", reason));
  const std::string key = PlayerCache::SetAside(roleDataKey);
  wasSetAside = true;
  engine::LogError(
      fmt::format("the save cannot be read ({}); it is kept as \"{}\", and a new one begins", reason, key));
  return nullptr;
}

}  // namespace

Store::Store() {
  try {
    // Damaged settings were set aside as a whole, and the save with them.
    wasSetAside = engine::Service<engine::Settings>().WasSetAside();
    if (engine::Service<engine::Settings>().IsReadOnly()) saveFailure = "the settings cannot be written";
    if (const auto stored = LoadOrSetAside(wasSetAside)) {
      roleData = std::move(*stored);
      return;
    }
  } catch (const engine::SettingsError& error) {
    engine::LogError(fmt::format("the save cannot be loaded ({}); nothing is saved over it", error.what()));
    _isStandIn = true;
    saveFailure = "the game began without the stored save";
  }
  roleData.BgVoice = 1;
  roleData.Voice = 1;
  try {
    roleData.Uid = UtilsExtend::UUID();
  } catch (const engine::EntropyError& error) {
    engine::LogError(fmt::format("a new save cannot be made without its id, and waits for one: {}", error.what()));
    _lacksUid = true;
  }
}

bool Store::EnsureUid() {
  if (_lacksUid) {
    try {
      roleData.Uid = UtilsExtend::UUID();
      _lacksUid = false;
    } catch (const engine::EntropyError&) {
      // Said once, when the save began.
    }
  }
  return !_lacksUid;
}

void Store::Save() {
  if (!EnsureUid()) return;
  try {
    if (_isStandIn && LoadOrSetAside(wasSetAside)) {
      engine::LogError("the game is not saved, since it began without the stored save; start it again");
      return;
    }
    _isStandIn = false;
    PlayerCache::StoreInSettings(roleDataKey, RoleDataToString(roleData));
    saveFailure.reset();
  } catch (const std::runtime_error& error) {
    engine::LogError(fmt::format("the game could not be saved, and the last save stays: {}", error.what()));
    saveFailure = error.what();
  }
}

Store& GetInstance() { return engine::Service<Store>(); }

RoleData& GetRoleData() { return GetInstance().roleData; }

void Save() {
  if (Store* store = engine::FindService<Store>()) store->Save();
}

bool EnsureUid() { return GetInstance().EnsureUid(); }

std::optional<std::string> SaveFailure() {
  const Store* store = engine::FindService<Store>();
  return store ? store->saveFailure : std::nullopt;
}

bool WasSetAside() { return GetInstance().wasSetAside; }

void SetAsideIsTold() {
  GetInstance().wasSetAside = false;
  try {
    engine::Service<engine::Settings>().SetAsideIsTold();
  } catch (const engine::SettingsError& error) {
    engine::LogError(fmt::format("the next start tells again that the save was set aside: {}", error.what()));
  }
}

void ClearData() {
  GetRoleData() = RoleData();
  Save();
}

void SetRoleData(const Data::RoleData& role) {
  GetRoleData() = std::move(*Decode(Serializer::Proto::Marshal(role)));
  Save();
}

std::string RoleDataToString(const Data::RoleData& data) {
  return UtilsExtend::ToBase64(Compress::CompressData(Serializer::Proto::Marshal(data)));
}

Serializer::Struct<RoleData> StringToRoleData(std::string_view dataString) {
  if (dataString.empty()) return nullptr;
  return Decode(Compress::Decompress(UtilsExtend::Base64ToBytes(dataString)));
}

}  // namespace DataBase
