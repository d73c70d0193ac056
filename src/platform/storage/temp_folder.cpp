/*
 * Has mkdtemp make the folder and write its unique name over the six X's in place; a failed
 * removal at the end is ignored.
 */
#include "platform/storage/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace platform {

TempFolder::TempFolder() {
  std::string path = std::filesystem::temp_directory_path() / "talvik-XXXXXX";
  if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
  _path = path;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace platform
