#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/bytes.h"
#include "platform/storage/file_descriptor.h"
#include "platform/system/system_entropy.h"

namespace platform {

// The folder of a player's saves, made when it is missing and held against other games while this object lives. Every
// failure, that of being second included, throws engine::SettingsError with a line for the player.
class DataFolder {
 public:
  explicit DataFolder(std::filesystem::path path);

  std::filesystem::path File(std::string_view name) const { return _path / name; }

  // The random bytes in a file that only its owner can read, which is made from `random` on first use.
  engine::Bytes Secret(std::string_view name, std::size_t size, const SystemEntropy& random) const;

  // Gives a damaged file a name that is not in use, and says so in the log.
  void SetAside(std::string_view name) const;

  // Puts a finished draft in the place of a file, which is kept, unchanged, under a name that SetAside would give it.
  // At every moment one of the two stands under the file's name.
  void ReplaceKeepingAside(std::string_view name, std::string_view draft) const;

  // Deletes a file, if it is there.
  void Remove(std::string_view name) const;

 private:
  // Finds a name for a file that is set aside, and moves or links it there.
  template <class Keep>
  void KeepAside(std::string_view name, const Keep& keep) const;

  void WritePrivately(std::string_view name, engine::ByteView content) const;

  std::filesystem::path _path;
  FileDescriptor _lock;
};

}  // namespace platform
