#include "platform/storage/sqlite_settings.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "platform/storage/value_cipher.h"

namespace platform {
namespace {

constexpr std::string_view kDatabaseFile = "settings.db";
constexpr std::string_view kKeyFile = "settings.key";
constexpr std::string_view kCopyFile = "settings.db.copy";
constexpr std::string_view kSetAsideMark = ".set-aside-";

// Values as they are, in one table.
class TableStore : public engine::SettingsStore {
 public:
  TableStore(const Database& database, std::string table) : _database(database), _table(std::move(table)) {
    Run("CREATE TABLE IF NOT EXISTS {} (key TEXT PRIMARY KEY, value BLOB NOT NULL)");
  }

  bool HasKey(std::string_view key) const override { return TableStore::GetText(key).has_value(); }

  std::optional<std::string> GetText(std::string_view key) const override {
    return Run("SELECT value FROM {} WHERE key = ?", {key});
  }

  void SetText(std::string_view key, std::string_view text) override {
    Run("INSERT OR REPLACE INTO {} VALUES (?, CAST(? AS BLOB))", {key, text});
  }

  void DeleteKey(std::string_view key) override { Run("DELETE FROM {} WHERE key = ?", {key}); }

  std::string SetAside(std::string_view key) override {
    for (int number = 1;; ++number) {
      std::string aside = fmt::format("{}{}{}", key, kSetAsideMark, number);
      if (HasKey(aside)) continue;
      Run("UPDATE {} SET key = ? WHERE key = ?", {aside, key});
      return aside;
    }
  }

 private:
  std::optional<std::string> Run(fmt::format_string<const std::string&> sql,
                                 std::initializer_list<std::string_view> arguments = {}) const {
    return _database.Run(fmt::format(sql, _table), arguments);
  }

  const Database& _database;
  const std::string _table;
};

class SealedStore final : public TableStore {
 public:
  SealedStore(const Database& database, std::string table, ValueCipher cipher)
      : TableStore(database, std::move(table)), _cipher(std::move(cipher)) {}

  std::optional<std::string> GetText(std::string_view key) const override {
    const std::optional<std::string> sealed = TableStore::GetText(key);
    if (!sealed) return std::nullopt;
    std::optional<std::string> text = _cipher.Open(SealName(key), *sealed);
    if (!text) throw engine::DamagedSetting(fmt::format("the stored setting \"{}\" is damaged", key));
    return text;
  }

  void SetText(std::string_view key, std::string_view text) override {
    TableStore::SetText(key, _cipher.Seal(SealName(key), text));
  }

 private:
  // A value that was set aside is still sealed under the key it had.
  static std::string_view SealName(std::string_view key) { return key.substr(0, key.find(kSetAsideMark)); }

  ValueCipher _cipher;
};

// A database that refuses to be written, as one does whose header a stray write has changed, still holds every setting
// as it was. They go on in a copy, which takes its place; the file itself is set aside unchanged. Where no copy can be
// made, the file stays as it is, and every change fails.
Database Writable(const DataFolder& folder, Database database) {
  if (!database.IsReadOnly()) return database;
  try {
    folder.Remove(kCopyFile);
    database.CopyTo(folder.File(kCopyFile));
    folder.ReplaceSettingAside(kDatabaseFile, kCopyFile);
  } catch (const engine::SettingsError& error) {
    engine::LogError(fmt::format("{} cannot be written, and no copy can be made: {}",
                                 folder.File(kDatabaseFile).string(), error.what()));
    return database;
  }
  return Database(folder.File(kDatabaseFile));
}

Database OpenDatabase(const DataFolder& folder, bool& wasSetAside) {
  try {
    return Writable(folder, Database(folder.File(kDatabaseFile)));
  } catch (const DamagedDatabase&) {
    folder.SetAside(kDatabaseFile);
    wasSetAside = true;
    return Database(folder.File(kDatabaseFile));
  }
}

}  // namespace

SqliteSettings::SqliteSettings(std::filesystem::path folder, SystemEntropy random)
    : _folder(std::move(folder)),
      _database(OpenDatabase(_folder, _wasSetAside)),
      _plain(std::make_unique<TableStore>(_database, "plain")),
      _protected(std::make_unique<SealedStore>(
          _database, "protected", ValueCipher(_folder.Secret(kKeyFile, ValueCipher::kKeyBytes, random), random))) {}

bool SqliteSettings::IsReadOnly() const { return _database.IsReadOnly(); }

}  // namespace platform
