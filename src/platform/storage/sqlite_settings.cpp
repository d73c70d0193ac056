#include "platform/storage/sqlite_settings.h"

#include <system_error>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "platform/storage/value_cipher.h"

namespace platform {
namespace {

constexpr std::string_view kDatabaseFile = "settings.db";
constexpr std::string_view kKeyFile = "settings.key";
constexpr std::string_view kCopyFile = "settings.db.copy";
constexpr std::string_view kSetAsideMark = ".set-aside-";

// A plain value, there from the moment that a damaged file is replaced until the player has been told.
constexpr std::string_view kUntoldKey = "settingsSetAside";

constexpr std::string_view kPlainTable = "plain";
constexpr std::string_view kProtectedTable = "protected";
constexpr std::string_view kTables[] = {kPlainTable, kProtectedTable};

// Every table as this game makes it, and its columns as SQLite describes them: name, declared type, whether it refuses
// NULL, and place in the primary key.
constexpr std::string_view kMakeTable = "CREATE TABLE IF NOT EXISTS {} (key TEXT PRIMARY KEY, value BLOB NOT NULL)";
constexpr std::string_view kColumns = "key TEXT 0 1, value BLOB 1 0";

// Values as they are, in one of the tables.
class TableStore : public engine::SettingsStore {
 public:
  TableStore(const Database& database, std::string_view table) : _database(database), _table(table) {}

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
  SealedStore(const Database& database, std::string_view table, ValueCipher cipher)
      : TableStore(database, table), _cipher(std::move(cipher)) {}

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

// The columns of a table, as kColumns has them; empty where there is no such table.
std::string ColumnsOf(const Database& database, std::string_view table) {
  return database
      .Run(
          "SELECT group_concat(name || ' ' || type || ' ' || \"notnull\" || ' ' || pk, ', ') "
          "FROM (SELECT * FROM pragma_table_info(?) ORDER BY cid)",
          {table})
      .value_or("");
}

// Whether the file may have kept settings, as the key shows. Every release has made the plain table before the key, and
// stored nothing before both tables were there, but earlier ones made the key before the protected table: a key beside
// an empty plain table and no protected table is what such a first start leaves when it is cut short.
bool MayHaveKept(const Database& database, bool hasKey) {
  if (!hasKey || !ColumnsOf(database, kProtectedTable).empty()) return hasKey;
  return ColumnsOf(database, kPlainTable) != kColumns ||
         database.Run(fmt::format("SELECT EXISTS (SELECT 1 FROM {} NOT INDEXED)", kPlainTable)) == "1";
}

// Throws DamagedDatabase where the file is not as this game keeps it: where a table is not as it makes them, which
// would fail every statement on it; where settings may have been kept and a table is gone; and where protected values
// are there without the essential one, as when a key changed in its table would be taken for the true one once the
// index is made again.
void CheckTables(const Database& database, const std::string& path, bool hasKey, std::string_view essentialKey) {
  const bool wereKept = MayHaveKept(database, hasKey);
  for (const std::string_view table : kTables) {
    const std::string columns = ColumnsOf(database, table);
    if (columns == kColumns || (columns.empty() && !wereKept)) continue;
    throw DamagedDatabase(
        columns.empty() ? fmt::format("{} has lost its table \"{}\"", path, table)
                        : fmt::format("the table \"{}\" of {} is not as this game makes it: {}", table, path, columns));
  }
  if (ColumnsOf(database, kProtectedTable).empty()) return;
  const auto hasLost = database.Run(fmt::format("SELECT EXISTS (SELECT 1 FROM {0} NOT INDEXED WHERE instr(key, ?) = 0) "
                                                "AND NOT EXISTS (SELECT 1 FROM {0} NOT INDEXED WHERE key = ?)",
                                                kProtectedTable),
                                    {kSetAsideMark, essentialKey});
  if (hasLost == "1") throw DamagedDatabase(fmt::format("{} holds settings, but has lost \"{}\"", path, essentialKey));
}

void MakeTables(const Database& database) {
  for (const std::string_view table : kTables) database.Run(fmt::format(kMakeTable, table));
}

// A database that refuses to be written, as one does whose header a stray write has changed, still holds every setting
// as it was. They go on in a copy, which takes its place; the file itself is set aside unchanged. Where no copy can be
// made that can be written, the file stays as it is, and every change fails.
Database CopyIfReadOnly(const DataFolder& folder, Database database) {
  if (!database.IsReadOnly()) return database;
  try {
    // A copy left by a game that ended while it made one would stand in the way of this one.
    folder.Remove(kCopyFile);
    database.CopyTo(folder.File(kCopyFile));
    // The system may make the copy read-only too, as under a umask that takes away the owner's right to write.
    if (Database(folder.File(kCopyFile)).IsReadOnly()) {
      folder.Remove(kCopyFile);
      throw engine::SettingsError("the copy cannot be written either");
    }
    folder.ReplaceKeepingAside(kDatabaseFile, kCopyFile);
  } catch (const engine::SettingsError& error) {
    engine::LogError(fmt::format("{} cannot be written, and no copy can be made: {}",
                                 folder.File(kDatabaseFile).string(), error.what()));
    return database;
  }
  return Database(folder.File(kDatabaseFile));
}

// The key is made once the tables are, so a folder that has it may have kept settings. A damaged file is set aside, if
// it holds anything, and the settings begin anew in a file that is marked until the player has been told, which it is
// whole or not at all. So the player is told even where the file was set aside by a start that could make no new one,
// or where it is gone.
Database OpenDatabase(const DataFolder& folder, std::string_view essentialKey) {
  const std::string path = folder.File(kDatabaseFile);
  std::error_code error;
  const bool hasKey = std::filesystem::exists(folder.File(kKeyFile), error);
  try {
    Database database(path, [&](const Database& opened) { CheckTables(opened, path, hasKey, essentialKey); });
    Database writable = CopyIfReadOnly(folder, std::move(database));
    MakeTables(writable);
    return writable;
  } catch (const DamagedDatabase& damage) {
    engine::LogError(damage.what());
    if (const auto size = std::filesystem::file_size(path, error); !error && size > 0) folder.SetAside(kDatabaseFile);
    Database database(path);
    database.Run("BEGIN IMMEDIATE");
    MakeTables(database);
    TableStore(database, kPlainTable).SetText(kUntoldKey, damage.what());
    database.Run("COMMIT");
    return database;
  }
}

}  // namespace

SqliteSettings::SqliteSettings(std::filesystem::path folder, std::string_view essentialKey, SystemEntropy random)
    : _folder(std::move(folder)),
      _database(OpenDatabase(_folder, essentialKey)),
      _plain(std::make_unique<TableStore>(_database, kPlainTable)),
      _protected(std::make_unique<SealedStore>(
          _database, kProtectedTable, ValueCipher(_folder.Secret(kKeyFile, ValueCipher::kKeyBytes, random), random))),
      _wasSetAside(_plain->HasKey(kUntoldKey)) {}

bool SqliteSettings::IsReadOnly() const { return _database.IsReadOnly(); }

void SqliteSettings::MarkSetAside(std::string_view reason) {
  _plain->SetText(kUntoldKey, reason);
  _wasSetAside = true;
}

void SqliteSettings::SetAsideIsTold() {
  if (!_wasSetAside) return;
  _plain->DeleteKey(kUntoldKey);
  _wasSetAside = false;
}

}  // namespace platform
