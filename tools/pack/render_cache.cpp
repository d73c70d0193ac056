#include "pack/render_cache.h"

#include <fmt/format.h>

#include "engine/assets/bundle_seal.h"
#include "pack/files.h"

namespace pack {
namespace {

// Raise this whenever the same source comes to render differently.
constexpr int kRendererRevision = 1;
constexpr std::string_view kEnding = ".rendered";

}  // namespace

std::string RenderCache::Get(std::string_view input, const std::function<std::string()>& render) {
  const std::string name = fmt::format("{}-{}{}", kRendererRevision, engine::BundleHash(input), kEnding);
  std::optional<std::string> result = _folder.empty() ? std::nullopt : ReadFile(_folder / name);
  const bool isNew = !result;
  if (isNew) {
    result = render();
    if (!_folder.empty()) WriteFile(_folder / name, *result);
  }
  const std::scoped_lock lock(_mutex);
  _used.insert(name);
  _renderCount += isNew;
  return std::move(*result);
}

void RenderCache::DropUnused() {
  if (!std::filesystem::is_directory(_folder)) return;
  for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
    if (entry.path().extension() == kEnding && !_used.contains(entry.path().filename())) {
      std::filesystem::remove(entry.path());
    }
  }
}

}  // namespace pack
