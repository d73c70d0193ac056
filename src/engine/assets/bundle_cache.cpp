/*
 * Keeps bundle files in one folder and spells both name and hash in each file's name, so the
 * folder itself is the only index and nothing is held in memory. Read, Store and Remove reach a
 * file through FileOf, which gives no path when there is no cache folder or the name is not plain.
 * Versions and ClearOtherVersions list the folder by the name's prefix instead.
 */
#include "engine/assets/bundle_cache.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/ports/device.h"

namespace engine {

// Letters are lowered before the check, so two spellings of one hash compare equal and lead to the
// same cached file.
std::optional<Hash128> Hash128::Parse(std::string_view text) {
  constexpr std::size_t kDigitCount = 32;
  std::string digits = ToLowerAscii(text);
  if (digits.size() != kDigitCount || digits.find_first_not_of("0123456789abcdef") != digits.npos) return std::nullopt;
  return Hash128(std::move(digits));
}

// Refusing a point in front keeps out "." and "..", and no slash is in the set, so a name cannot
// leave the folder it is joined to.
bool IsPlainBundleName(std::string_view name) {
  return !name.empty() && !name.starts_with('.') &&
         ToLowerAscii(name).find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-.") == std::string::npos;
}

}  // namespace engine

namespace engine::BundleCache {
namespace {

namespace fs = std::filesystem;

// A file is named "NAME@HASH". No plain name has the mark in it.
constexpr char kVersionMark = '@';

std::optional<fs::path> Folder() {
  const std::string& root = TheDevice().application.cacheFolder;
  if (root.empty()) return std::nullopt;
  return fs::path(root) / "bundles";
}

std::optional<fs::path> FileOf(const CachedBundle& bundle) {
  const auto folder = Folder();
  if (!folder || !IsPlainBundleName(bundle.name)) return std::nullopt;
  return *folder / (bundle.name + kVersionMark + bundle.hash.ToString());
}

// The versions of a bundle, and whatever an interrupted write has left of one.
std::vector<fs::path> FilesOf(std::string_view name) {
  // The mark belongs to the prefix: without it, a search for "ui" would also find the files of
  // "ui_p".
  const std::string prefix = std::string(name) + kVersionMark;
  std::vector<fs::path> files;
  std::error_code ignored;
  // With no cache folder the path is empty; opening it only sets the error code, and the loop has
  // nothing to go through.
  for (const auto& entry : fs::directory_iterator(Folder().value_or(""), ignored)) {
    if (entry.path().filename().native().starts_with(prefix)) files.push_back(entry.path());
  }
  // A directory is listed in no fixed order. These paths differ only after the mark, so sorting
  // them puts the versions in the order of their digits.
  std::ranges::sort(files);
  return files;
}

void Delete(const std::optional<fs::path>& path) {
  std::error_code ignored;
  if (path) fs::remove_all(*path, ignored);
}

}  // namespace

bool IsReady() { return FindService<Device>() != nullptr; }

std::vector<std::string> Folders() {
  if (const auto folder = Folder()) return {folder->string()};
  return {};
}

std::vector<Hash128> Versions(std::string_view name) {
  std::vector<Hash128> versions;
  for (const fs::path& file : FilesOf(name)) {
    // Skips the name and the mark: for "ui_p" the hash starts at position 5. A leftover whose
    // remaining text is not 32 digits is passed over here.
    if (auto hash = Hash128::Parse(file.filename().native().substr(name.size() + 1))) versions.push_back(*hash);
  }
  return versions;
}

std::optional<Bytes> Read(const CachedBundle& bundle) {
  const auto file = FileOf(bundle);
  return file ? ReadBytes(*file) : std::nullopt;
}

void Store(const CachedBundle& bundle, std::string_view file) {
  try {
    if (const auto path = FileOf(bundle)) WriteFile(*path, file);
  } catch (const std::exception& error) {
    LogWarning(fmt::format("The bundle {} is not cached: {}", bundle.name, error.what()));
  }
}

void Remove(const CachedBundle& bundle) { Delete(FileOf(bundle)); }

void ClearOtherVersions(const CachedBundle& kept) {
  for (const fs::path& file : FilesOf(kept.name)) {
    // Leftovers that are no version differ from the kept path as well, so they are deleted too.
    if (file != FileOf(kept)) Delete(file);
  }
}

void Clear() { Delete(Folder()); }

}  // namespace engine::BundleCache
