#pragma once

#include <filesystem>
#include <memory>

#include "engine/ports/settings_store.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/database.h"
#include "platform/system/system_entropy.h"

namespace platform {

// The stored settings in a data folder: "settings.db" with a table for each store, and "settings.key", the random key
// of this installation's protected values. A damaged file is set aside, and one that refuses to be written is replaced
// by a copy. A folder that cannot be used, or that another game holds, throws engine::SettingsError.
class SqliteSettings final : public engine::Settings {
 public:
  // The key and each seal's nonce come from `random`.
  explicit SqliteSettings(std::filesystem::path folder, SystemEntropy random = SystemEntropy());

  engine::SettingsStore& Plain() override { return *_plain; }
  engine::SettingsStore& Protected() override { return *_protected; }
  bool WasSetAside() const override { return _wasSetAside; }
  bool IsReadOnly() const override;

 private:
  DataFolder _folder;
  bool _wasSetAside = false;  // The database was damaged, and this one is new. Set as the next member is made.
  Database _database;
  std::unique_ptr<engine::SettingsStore> _plain;
  std::unique_ptr<engine::SettingsStore> _protected;
};

}  // namespace platform
