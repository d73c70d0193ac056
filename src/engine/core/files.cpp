#include "engine/core/files.h"

#include <fstream>

#include <fmt/format.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  const uintmax_t size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string content(size, 0);
  if (!std::ifstream(path, std::ios::binary).read(content.data(), std::ssize(content))) return std::nullopt;
  return content;
}

void WriteFile(const fs::path& path, std::string_view content) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  const std::string draft = fmt::format("{}.{}.part", path.string(), gettid());
  std::ofstream stream(draft, std::ios::binary);
  stream << content;
  stream.close();
  std::error_code error;
  if (stream) fs::rename(draft, path, error);
  if (!stream || error) {
    fs::remove(draft, error);
    throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace engine
