#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace pack {

// Keeps rendered pictures and sounds between runs, each in a file named by the hash of all that went into it. Safe on
// several threads at once.
class RenderCache {
 public:
  // With an empty path nothing is kept.
  explicit RenderCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

  // What an earlier run made of this input, or else what the function makes now.
  std::string Get(std::string_view input, const std::function<std::string()>& render);
  // Deletes what this run has not asked for.
  void DropUnused();

  int RenderCount() const { return _renderCount; }

 private:
  std::filesystem::path _folder;
  std::mutex _mutex;
  std::set<std::string> _used;
  int _renderCount = 0;
};

}  // namespace pack
