#pragma once

#include <functional>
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

// An SQLite file, checked as it is opened, with its indexes made again if they no longer match their tables. Each
// statement is a transaction of its own, on the disk when it returns. Failures throw engine::SettingsError.
class Database {
 public:
  // Throws DamagedDatabase, as `check` may, where the file is not whole. The check comes first, so it sees the tables
  // as they are, before any index is made again from them; it must not read through their indexes.
  using ContentCheck = std::function<void(const Database&)>;
  explicit Database(std::string path, const ContentCheck& check = {});

  // Runs a statement with texts for its placeholders, and gives the first column of its first row, if it has one.
  std::optional<std::string> Run(std::string_view sql, std::initializer_list<std::string_view> arguments = {}) const;

  // Whether the file refuses every change, as one does whose header asks for a later version of the library to write
  // it, or that the system does not let this program write.
  bool IsReadOnly() const;

  // Writes the whole database, as it is now, to a new file, which is in no way read-only.
  void CopyTo(const std::string& path) const;

 private:
  bool IsWhole() const;
  void Check(int result) const;

  std::string _path;
  bool _isChecked = false;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace platform
