#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/bytes.h"

// Spoils good bytes in the ways that a disk or a peer might, to try decoders on.
namespace test {

// Every proper beginning of the bytes, the empty one included.
inline std::vector<engine::Bytes> CutOff(const engine::Bytes& bytes) {
  std::vector<engine::Bytes> copies;
  for (auto end = bytes.begin(); end != bytes.end(); ++end) copies.emplace_back(bytes.begin(), end);
  return copies;
}

// Copies with one to four bytes changed, dropped, or pushed aside by a run of 0xFF, which reads as a huge count. The
// same copies every time.
inline std::vector<engine::Bytes> Mutated(const engine::Bytes& bytes, std::size_t count) {
  std::minstd_rand random(bytes.size());
  std::vector<engine::Bytes> copies(count, bytes);
  for (auto& copy : copies) {
    for (auto edits = 1 + random() % 4; edits > 0 && !copy.empty(); --edits) {
      const auto place = copy.begin() + static_cast<std::ptrdiff_t>(random() % copy.size());
      switch (random() % 4) {
        case 0:
          copy.erase(place);
          break;
        case 1:
          copy.insert(place, 1 + random() % 8, 0xFF);
          break;
        default:
          *place = static_cast<std::uint8_t>(random());
      }
    }
  }
  return copies;
}

}  // namespace test
