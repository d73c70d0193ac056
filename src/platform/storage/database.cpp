#include "platform/storage/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include "engine/core/owned.h"

namespace platform {

Database::Database(std::string path) : _path(std::move(path)), _connection(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open(_path.c_str(), &connection);
  _connection.reset(connection);
  Check(result);
  if (Run("PRAGMA quick_check(1)") != "ok") Check(SQLITE_CORRUPT);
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

void Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  const std::string message = fmt::format("cannot use {}: {}", _path, sqlite3_errstr(result));
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw DamagedDatabase(message);
  throw engine::SettingsError(message);
}

}  // namespace platform
