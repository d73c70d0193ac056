#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Named runs of bytes in one run of bytes: the container of bundles and of the script sources. It is a count, then each
// chunk's name and data behind their lengths; all numbers are little-endian and 32 bits wide.
namespace engine {

// Views bytes that someone else keeps alive.
struct Chunk {
  std::string_view name;
  std::string_view data;

  bool operator==(const Chunk&) const = default;
};

class ArchiveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string WriteArchive(std::span<const Chunk> chunks);

// The chunks in their order, as views into the bytes. Throws ArchiveError when the bytes end early or late.
std::vector<Chunk> ReadArchive(std::string_view bytes);

}  // namespace engine
