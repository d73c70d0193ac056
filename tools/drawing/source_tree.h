#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pack {

// The folder of asset sources. Files in it go by their path from the root, with forward slashes.
class SourceTree {
 public:
  explicit SourceTree(const std::filesystem::path& root);

  // The tree that holds a file or folder: the nearest folder above it that is called "assets", or else the one in the
  // working directory.
  static SourceTree Around(const std::filesystem::path& path);

  const std::filesystem::path& Root() const { return _root; }
  std::string NameOf(const std::filesystem::path& path) const;

  bool Has(const std::string& file) const;
  // Throws SourceError when the file cannot be read.
  std::string Read(const std::string& file) const;
  // Every file under a folder, in the order of their names.
  std::vector<std::string> List(const std::string& folder) const;

 private:
  std::filesystem::path _root;
};

}  // namespace pack
