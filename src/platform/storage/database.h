#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ports/settings_store.h"

struct sqlite3;

namespace platform {

// The file is no database, or not a whole one.
class DamagedDatabase : public engine::SettingsError {
 public:
  using SettingsError::SettingsError;
};

// An SQLite file, checked as it is opened. Each statement is a transaction of its own, on the disk when it returns.
// Failures throw engine::SettingsError.
class Database {
 public:
  explicit Database(std::string path);

  // Runs a statement with texts for its placeholders, and gives the first column of its first row, if it has one.
  std::optional<std::string> Run(std::string_view sql, std::initializer_list<std::string_view> arguments = {}) const;

 private:
  void Check(int result) const;

  std::string _path;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace platform
