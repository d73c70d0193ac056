// The save's way into and out of the stored settings.

#include <optional>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "foundation/player_cache.h"
#include "foundation/utils/bytes.h"
#include "gamedata/save/data_base.h"
#include "protocol/codecs/compress.h"
#include "protocol/serializer/proto.h"

namespace DataBase {
namespace {

// Every reader of these maps follows their entries, and a null one holds nothing worth keeping.
template <typename Key, typename Record>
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

// The save in use. Making it loads it.
class Store {
 public:
  Store() {
    if (Load()) return;
    roleData.Uid = UtilsExtend::UUID();
    roleData.BgVoice = 1;
    roleData.Voice = 1;
  }

  void Save() {
    if (!SetAsideUnreadable()) return;
    try {
      PlayerCache::StoreInSettings(roleDataKey, RoleDataToString(roleData));
    } catch (const std::runtime_error& error) {
      engine::LogError(fmt::format("The game could not be saved, and the last save stays: {}", error.what()));
    }
  }

  RoleData roleData;

 private:
  // False when there is no stored save, or none that can be read.
  bool Load() {
    try {
      if (!PlayerCache::HasKey(roleDataKey)) return false;
      if (const auto record = StringToRoleData(PlayerCache::RestoreFromSettings<std::string>(roleDataKey))) {
        roleData = std::move(*record);
        return true;
      }
      _unreadable = "it holds no record";
    } catch (const std::runtime_error& error) {
      _unreadable = error.what();
    }
    SetAsideUnreadable();
    return false;
  }

  // False while a save that could not be read is still in the way.
  bool SetAsideUnreadable() {
    if (!_unreadable) return true;
    try {
      const std::string key = PlayerCache::SetAside(roleDataKey);
      engine::LogError(
          fmt::format("The save cannot be read ({}). It is kept as \"{}\", and a new one begins.", *_unreadable, key));
      _unreadable.reset();
      return true;
    } catch (const std::runtime_error& error) {
      engine::LogError(fmt::format("The save cannot be read ({}) or set aside ({}). Nothing is saved over it.",
                                   *_unreadable, error.what()));
      return false;
    }
  }

  std::optional<std::string> _unreadable;  // Why.
};

}  // namespace

RoleData& GetRoleData() { return engine::Service<Store>().roleData; }

void Save() {
  if (Store* store = engine::FindService<Store>()) store->Save();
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
