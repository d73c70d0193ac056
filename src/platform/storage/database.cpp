#include "platform/storage/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include "engine/core/log.h"
#include "engine/core/owned.h"

namespace platform {

Database::Database(std::string path, const ContentCheck& check)
    : _path(std::move(path)), _connection(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open(_path.c_str(), &connection);
  _connection.reset(connection);
  Check(result);
  if (check) check(*this);
  if (!IsWhole()) {
    // An index can be made again from its table, which keeps every row that the index has lost.
    if (IsReadOnly()) Check(SQLITE_CORRUPT);
    Run("REINDEX");
    if (!IsWhole()) Check(SQLITE_CORRUPT);
    engine::LogError(fmt::format("the indexes of {} were damaged and have been rebuilt", _path));
  }
  _isChecked = true;
  Run("PRAGMA synchronous = EXTRA");
}

std::optional<std::string> Database::Run(std::string_view sql,
                                         std::initializer_list<std::string_view> arguments) const {
  sqlite3_stmt* prepared = nullptr;
  Check(sqlite3_prepare_v2(_connection.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr));
  const engine::Owned<sqlite3_stmt, sqlite3_finalize> statement(prepared);

  int place = 0;
  for (const std::string_view argument : arguments) {
    // Without an address SQLite would bind NULL.
    const char* const text = argument.empty() ? "" : argument.data();
    Check(sqlite3_bind_text64(prepared, ++place, text, argument.size(), SQLITE_STATIC, SQLITE_UTF8));
  }

  const int result = sqlite3_step(prepared);
  Check(result);
  if (result != SQLITE_ROW) return std::nullopt;
  const auto* const value = static_cast<const char*>(sqlite3_column_blob(prepared, 0));
  return value ? std::string(value, sqlite3_column_bytes(prepared, 0)) : std::string();
}

bool Database::IsReadOnly() const { return sqlite3_db_readonly(_connection.get(), "main") == 1; }

void Database::CopyTo(const std::string& path) const { Run("VACUUM INTO ?", {path}); }

// The full check, unlike the quick one, also compares every index with its table.
bool Database::IsWhole() const { return Run("PRAGMA integrity_check(1)") == "ok"; }

void Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  // The connection's own message says more, when it is about this result: "unsupported file format", say.
  const bool isExplained = _connection && sqlite3_errcode(_connection.get()) == result;
  const char* const reason = isExplained ? sqlite3_errmsg(_connection.get()) : sqlite3_errstr(result);
  const std::string message = fmt::format("cannot use {}: {}", _path, reason);
  // Until the file has passed its check, the statements of the check fail in these ways only for what the file holds:
  // a format that this library cannot read, or a table whose keys are no longer one of a kind.
  const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_FORMAT ||
                        (!_isChecked && (result == SQLITE_ERROR || result == SQLITE_CONSTRAINT));
  if (isDamage) throw DamagedDatabase(message);
  throw engine::SettingsError(message);
}

}  // namespace platform
