#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace pack {

// Keeps rendered pictures and sounds between runs, each in a file named by the hash of all that went into it. Several
// threads, and several builds, may use one folder at once.
class RenderCache {
 public:
  // With an empty path nothing is kept.
  explicit RenderCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

  // What an earlier run made of this input, or else what the function makes now.
  std::string Get(std::string_view input, const std::function<std::string()>& render);
  // Deletes what no run has asked for in a week.
  void DropStale() const;

  int RenderCount() const { return _renderCount; }

 private:
  std::filesystem::path _folder;
  std::atomic<int> _renderCount = 0;
};

}  // namespace pack
