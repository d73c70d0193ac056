/*
 * Makes a folder of a unique name in the system's temporary directory, reads and writes files by
 * their path within it, and deletes it with all its content in the destructor.
 */
#include "support/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace test {

TempFolder::TempFolder() {
  std::string path = std::filesystem::temp_directory_path() / "talvik-test-XXXXXX";
  // mkdtemp replaces the X's in place, so `path` holds the real name afterwards.
  if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
  _path = path;
}

TempFolder::~TempFolder() {
  // With an error code remove_all does not throw, which in a destructor would end the program.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

void TempFolder::Write(const std::filesystem::path& file, std::string_view content) const {
  std::filesystem::create_directories((_path / file).parent_path());
  std::ofstream(_path / file, std::ios::binary) << content;
}

std::string TempFolder::Read(const std::filesystem::path& file) const {
  std::ostringstream content;
  content << std::ifstream(_path / file, std::ios::binary).rdbuf();
  return content.str();
}

}  // namespace test
