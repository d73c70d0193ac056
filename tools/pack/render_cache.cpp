/*
 * Looks a rendering up by a fingerprint of its input, and runs the given function only when the
 * folder has no usable file for it. Each hit renews the file's time, by which DropStale later
 * tells what is still in use.
 */
#include "pack/render_cache.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/core/digest.h"
#include "engine/core/files.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

// Raise this whenever the same source comes to render differently.
constexpr int kRendererRevision = 1;
constexpr std::string_view kEnding = ".rendered";
constexpr std::chrono::days kKeptFor(7);

}  // namespace

std::string RenderCache::Get(std::string_view input, const std::function<std::string()>& render) {
  const fs::path file = _folder / fmt::format("{}-{}{}", kRendererRevision, engine::Fingerprint(input), kEnding);
  // An empty file counts as missing, so its input is rendered again.
  if (std::optional<std::string> kept = _folder.empty() ? std::nullopt : engine::ReadFile(file);
      kept && !kept->empty()) {
    std::error_code ignored;
    // A failure here is harmless: the file merely looks older to DropStale.
    fs::last_write_time(file, fs::file_time_type::clock::now(), ignored);
    return std::move(*kept);
  }
  ++_renderCount;
  std::string result = render();
  if (!_folder.empty()) engine::WriteFile(file, result);
  return result;
}

void RenderCache::DropStale() const {
  const auto oldest = fs::file_time_type::clock::now() - kKeptFor;
  std::error_code ignored;  // Another build may get there first.
  // If the folder cannot be opened, or the path is empty, the loop has nothing to visit.
  for (const auto& entry : fs::directory_iterator(_folder, ignored)) {
    if (entry.path().extension() == kEnding && entry.last_write_time(ignored) < oldest) fs::remove(entry, ignored);
  }
}

}  // namespace pack
