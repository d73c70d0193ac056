/*
 * Reads, writes and lists files below the shipped folder, and fetches others into a cache in
 * memory. Reading, writing and listing resolve their path through UnderStreamPath, which turns a
 * refusal by PathWithin into a FileError. Downloads pass UrlToFetch instead, where the same
 * refusal leaves no URL and ends in a log entry. DownlodFile fills the shared DownloadedFiles
 * cache and GetFileData looks into it, so bytes are found only once that coroutine has run to its
 * end.
 */
#include "foundation/utils/files.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include <fmt/core.h>
#include <fnmatch.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/ports/device.h"
#include "engine/ports/http.h"

namespace UtilsExtend {
namespace {

namespace fs = std::filesystem;

struct DownloadedFiles {
  // The transparent comparison lets GetFileData search with a string_view. Map entries do not
  // move, so pointers already handed out outlast later downloads.
  std::map<std::string, engine::Bytes, std::less<>> fileDataCache;
};

std::string UnderStreamPath(std::string_view relativePath) {
  std::optional<std::string> path = PathWithin(StreamPath(), relativePath);
  if (!path) throw FileError(fmt::format("the path \"{}\" leaves its base folder", relativePath));
  return *std::move(path);
}

// The web is fetched as it is named, and the shipped data by either name of its folder. No other file can be reached.
std::optional<std::string> UrlToFetch(std::string_view fullPath) {
  if (fullPath.starts_with("http://") || fullPath.starts_with("https://")) return std::string(fullPath);
  for (const std::string& base : {GetConfigPath(), StreamPath()}) {
    if (!fullPath.starts_with(base)) continue;
    if (const auto path = PathWithin(StreamPath(), fullPath.substr(base.size()))) return engine::FileUrl(*path);
  }
  return std::nullopt;
}

}  // namespace

std::string GetConfigPath() { return "jar:file://" + engine::TheDevice().application.shippedFolder + "!/assets/"; }

// Joining with an empty name adds the closing slash. UrlToFetch needs it for its prefix test:
// "/data/" does not match "/data2/a".
std::string StreamPath() { return fs::path(engine::TheDevice().application.shippedFolder) / ""; }

std::optional<std::string> PathWithin(const std::string& folder, std::string_view relativePath) {
  if (relativePath.find('\0') != std::string_view::npos) return std::nullopt;
  std::error_code error;
  const fs::path base = fs::canonical(folder, error);
  if (error) return std::nullopt;
  // Dots go first: behind a folder that does not exist they would hide a link from being followed.
  const fs::path path = fs::weakly_canonical((base / relativePath).lexically_normal(), error);
  // The comparison goes name by name, not by characters, so "/data2/a" is not taken to be inside
  // "/data". An absolute argument replaces the base when joined and is tested here too.
  if (error || std::ranges::mismatch(base, path).in1 != base.end()) return std::nullopt;
  return path;
}

std::string ReadStreamFile(std::string_view filePath) {
  const std::string path = UnderStreamPath(filePath);
  std::optional<std::string> content = engine::ReadFile(path);
  if (!content) throw FileError("cannot read " + path);
  return *std::move(content);
}

void WriterDecoder(std::string_view filePath, const Json& obj) {
  const fs::path path = UnderStreamPath(filePath);
  if (fs::is_directory(path) || !fs::is_directory(path.parent_path())) throw FileError("cannot write " + path.string());
  try {
    engine::WriteFile(path, EncodeObject(obj));
  } catch (const std::runtime_error& error) {
    throw FileError(error.what());
  }
  engine::LogInfo(fmt::format("{}写入成功!!", filePath));
}

std::vector<std::string> LoadAllFiles(std::string_view relativeFilePath, const std::string& mask) {
  const std::string folder = UnderStreamPath(relativeFilePath);
  std::error_code error;
  std::vector<std::string> files;
  // A folder that cannot be opened gives an end iterator: the loop is skipped and the check below
  // it throws.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (entry.is_regular_file() && fnmatch(mask.c_str(), entry.path().filename().c_str(), 0) == 0) {
      files.push_back(entry.path());
    }
  }
  if (error) throw FileError("cannot list " + folder);
  std::ranges::sort(files);
  return files;
}

// The texts are taken by value because the coroutine still uses them after it has been suspended,
// when a caller's temporaries are gone.
engine::Coroutine DownlodFile(std::string relativePath, std::string fullPath) {
  const std::optional<std::string> url = UrlToFetch(fullPath);
  if (!url) {
    engine::LogError(fmt::format("cannot download {}: it is neither on the web nor in the shipped data", fullPath));
    co_return;
  }

  const engine::HttpRequest request{.url = *url};
  const auto transfer = engine::Service<engine::HttpClient>().Send(request);
  while (!transfer->IsDone()) co_await engine::NextFrame();
  if (transfer->HasFailed()) {
    engine::LogError(fmt::format("cannot download {}: {}", fullPath, transfer->Error()));
    co_return;
  }
  const std::string& body = transfer->Body();
  // The key is tested only after the transfer, so of two downloads running under one key, the
  // later to finish throws.
  if (!engine::Service<DownloadedFiles>().fileDataCache.try_emplace(relativePath, body.begin(), body.end()).second) {
    throw std::invalid_argument(fmt::format("\"{}\" has been downloaded before", relativePath));
  }
}

const engine::Bytes* GetFileData(std::string_view filePath) {
  const auto& cache = engine::Service<DownloadedFiles>().fileDataCache;
  const auto found = cache.find(filePath);
  return found == cache.end() ? nullptr : &found->second;
}

}  // namespace UtilsExtend
