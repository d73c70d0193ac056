#pragma once

#include "engine/core/files.h"
#include "platform/storage/temp_folder.h"

namespace test {

// A temporary folder whose files are named by their path within it.
class TempFolder : public platform::TempFolder {
 public:
  void Write(const std::filesystem::path& file, std::string_view content) const {
    engine::WriteFile(Path() / file, content);
  }
  std::string Read(const std::filesystem::path& file) const { return engine::ReadFile(Path() / file).value_or(""); }
};

}  // namespace test
