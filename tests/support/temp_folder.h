#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test {

// An empty folder of its own, removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& Path() const { return _path; }

  // Files by their path within the folder. Writing makes the folders on the way.
  void Write(const std::filesystem::path& file, std::string_view content) const;
  std::string Read(const std::filesystem::path& file) const;

 private:
  std::filesystem::path _path;
};

}  // namespace test
