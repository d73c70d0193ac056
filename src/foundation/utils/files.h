#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/coroutine.h"
#include "foundation/utils/json.h"

// Files under the stream path, and a cache of downloaded ones. The typed readers are in json_mapping.h.
namespace UtilsExtend {

// A file or folder cannot be opened, or its path leaves the base folder.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The URL that the shipped data has inside the phone's package.
std::string GetConfigPath();

// The base of the file operations, ending in "/". A desktop has no package, so this is the shipped folder itself.
std::string StreamPath();

// Where a relative path leads from a folder, with links followed; nothing when that is outside the folder.
std::optional<std::string> PathWithin(const std::string& folder, std::string_view relativePath);

// Each throws FileError. Writing replaces a file whole or not at all, with the object's EncodeObject text.
std::string ReadStreamFile(std::string_view filePath);
void WriterDecoder(std::string_view filePath, const Json& obj);

// The full names of a folder's files that match a mask with * and ?, in order.
std::vector<std::string> LoadAllFiles(std::string_view relativeFilePath, const std::string& mask = "*");

// Fetches a web address, or a file under StreamPath or GetConfigPath, into the cache, which keeps it for good. A
// failure is logged and stores nothing; a key that is taken throws std::invalid_argument and keeps its bytes.
engine::Coroutine DownlodFile(std::string relativePath, std::string fullPath);

// Null for what was never downloaded.
const engine::Bytes* GetFileData(std::string_view filePath);

}  // namespace UtilsExtend
