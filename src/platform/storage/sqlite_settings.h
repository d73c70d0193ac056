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
// by a copy. A file counts as damaged where its tables are not as this game makes them, where it has lost the settings
// that the key shows were kept, or where it holds protected values but not `essentialKey`, which is there whenever any
// other is. A folder that cannot be used, or that another game holds, throws engine::SettingsError.
class SqliteSettings final : public engine::Settings {
 public:
  // The key and each seal's nonce come from `random`.
  SqliteSettings(std::filesystem::path folder, std::string_view essentialKey, SystemEntropy random = SystemEntropy());

  engine::SettingsStore& Plain() override { return *_plain; }
  engine::SettingsStore& Protected() override { return *_protected; }
  bool WasSetAside() const override { return _wasSetAside; }
  bool IsReadOnly() const override;
  void MarkSetAside(std::string_view reason) override;
  void SetAsideIsTold() override;

 private:
  DataFolder _folder;
  Database _database;
  std::unique_ptr<engine::SettingsStore> _plain;
  std::unique_ptr<engine::SettingsStore> _protected;
  bool _wasSetAside = false;  // A damaged database was replaced by this one, and the player is still to be told.
};

}  // namespace platform
