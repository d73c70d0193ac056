#include "engine/assets/archive.h"

#include <cstdint>

namespace engine {
namespace {

constexpr size_t kNumberSize = sizeof(uint32_t);

void PutNumber(std::string& bytes, size_t number) {
  if (number > UINT32_MAX) throw ArchiveError("a chunk is too large for an archive");
  for (size_t index = 0; index < kNumberSize; ++index) bytes += static_cast<char>(number >> (8 * index));
}

std::string_view Take(std::string_view& bytes, size_t size) {
  if (size > bytes.size()) throw ArchiveError("the archive is cut short");
  const std::string_view taken = bytes.substr(0, size);
  bytes.remove_prefix(size);
  return taken;
}

size_t TakeNumber(std::string_view& bytes) {
  const std::string_view digits = Take(bytes, kNumberSize);
  size_t number = 0;
  for (size_t index = 0; index < kNumberSize; ++index) {
    number |= size_t{static_cast<uint8_t>(digits[index])} << (8 * index);
  }
  return number;
}

}  // namespace

std::string WriteArchive(std::span<const Chunk> chunks) {
  std::string bytes;
  PutNumber(bytes, chunks.size());
  for (const Chunk& chunk : chunks) {
    for (const std::string_view part : {chunk.name, chunk.data}) {
      PutNumber(bytes, part.size());
      bytes += part;
    }
  }
  return bytes;
}

std::vector<Chunk> ReadArchive(std::string_view bytes) {
  std::vector<Chunk> chunks;
  for (size_t left = TakeNumber(bytes); left > 0; --left) {
    const std::string_view name = Take(bytes, TakeNumber(bytes));
    chunks.push_back({name, Take(bytes, TakeNumber(bytes))});
  }
  if (!bytes.empty()) throw ArchiveError("the archive has bytes past its end");
  return chunks;
}

}  // namespace engine
