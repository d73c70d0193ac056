#pragma once

#include <stdexcept>
#include <string>

namespace pack {

// A fault in an asset's source. Its message starts with the file, so that an author can go straight there.
class SourceError : public std::runtime_error {
 public:
  SourceError(const std::string& file, const std::string& problem) : std::runtime_error(file + ": " + problem) {}
};

}  // namespace pack
