/*
 * Reads whole files into memory and replaces them by way of a draft that is renamed into place.
 */
#include "engine/core/files.h"

#include <fstream>

#include <fmt/format.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

template <class Content>
std::optional<Content> Read(const fs::path& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) return std::nullopt;
  Content content(size, 0);
  std::ifstream stream(path, std::ios::binary);
  // A file that cannot be opened, or has shrunk since it was measured, gives nullopt. An empty
  // file gives empty content.
  if (!stream.read(reinterpret_cast<char*>(content.data()), std::ssize(content))) return std::nullopt;
  return content;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) { return Read<std::string>(path); }

std::optional<Bytes> ReadBytes(const fs::path& path) { return Read<Bytes>(path); }

void WriteFile(const fs::path& path, std::string_view content) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  // The draft lies in the target's own folder, as a rename cannot cross file systems. The thread
  // id keeps two threads that write the same path from sharing a draft.
  const std::string draft = fmt::format("{}.{}.part", path.string(), gettid());
  std::ofstream stream(draft, std::ios::binary);
  stream << content;
  // Closing flushes, so a full disk shows in the stream's state before the old file is replaced.
  stream.close();
  std::error_code error;
  if (stream) fs::rename(draft, path, error);
  if (!stream || error) {
    fs::remove(draft, error);
    throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace engine
