/*
 * Finds, reads and lists asset sources beneath one canonical root. Queries go to the disk afresh,
 * as nothing but the root is kept between calls.
 */
#include "drawing/source_tree.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "drawing/source_error.h"

namespace pack {

namespace fs = std::filesystem;

// NameOf compares paths as text alone, so the root must be canonical just like the path it is
// compared with.
SourceTree::SourceTree(const fs::path& root) : _root(fs::weakly_canonical(fs::absolute(root))) {}

SourceTree SourceTree::Around(const fs::path& path) {
  constexpr const char* kRootName = "assets";
  for (fs::path folder = fs::weakly_canonical(fs::absolute(path)); folder.has_relative_path();
       folder = folder.parent_path()) {
    if (folder.filename() == kRootName) return SourceTree(folder);
  }
  return SourceTree(kRootName);
}

std::string SourceTree::NameOf(const fs::path& path) const {
  return fs::weakly_canonical(fs::absolute(path)).lexically_relative(_root).generic_string();
}

bool SourceTree::Has(const std::string& file) const { return fs::is_regular_file(_root / file); }

std::string SourceTree::Read(const std::string& file) const {
  std::ifstream stream(_root / file, std::ios::binary);
  // On some systems a stream opens on a folder too, so the file's type is checked as well.
  if (!Has(file) || !stream) throw SourceError(file, "cannot be read");
  std::ostringstream content;
  content << stream.rdbuf();
  return std::move(content).str();
}

std::vector<std::string> SourceTree::List(const std::string& folder) const {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(_root / folder)) {
    const bool hidden = entry.path().filename().string().starts_with('.');
    if (entry.is_regular_file() && !hidden) files.push_back(entry.path().lexically_relative(_root).generic_string());
  }
  // Folders are walked in no set order; sorting makes the list the same on each run.
  std::ranges::sort(files);
  return files;
}

}  // namespace pack
