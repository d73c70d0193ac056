/*
 * Writes and reads the archive format. Both directions use the same fixed-width numbers, and the
 * reader cuts pieces off the front of one view, so its steps must follow the order in which the
 * writer appended them.
 */
#include "engine/assets/archive.h"

#include <cstdint>

namespace engine {
namespace {

constexpr std::size_t kNumberSize = sizeof(std::uint32_t);

void PutNumber(std::string& bytes, std::size_t number) {
  if (number > UINT32_MAX) throw ArchiveError("a chunk is too large for an archive");
  // The lowest byte goes first, whatever the machine's own order: 258 is written as 2, 1, 0, 0.
  for (std::size_t index = 0; index < kNumberSize; ++index) bytes += static_cast<char>(number >> (8 * index));
}

std::string_view Take(std::string_view& bytes, std::size_t size) {
  if (size > bytes.size()) throw ArchiveError("the archive is cut short");
  const std::string_view taken = bytes.substr(0, size);
  bytes.remove_prefix(size);
  return taken;
}

std::size_t TakeNumber(std::string_view& bytes) {
  const std::string_view digits = Take(bytes, kNumberSize);
  std::size_t number = 0;
  for (std::size_t index = 0; index < kNumberSize; ++index) {
    // Without the unsigned cast a byte from 0x80 up could turn negative and set all the bits above
    // it.
    number |= std::size_t{static_cast<std::uint8_t>(digits[index])} << (8 * index);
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
  for (std::size_t left = TakeNumber(bytes); left > 0; --left) {
    // The inner call steps past the length before the outer one cuts, since both work on the same
    // view.
    const std::string_view name = Take(bytes, TakeNumber(bytes));
    chunks.push_back({name, Take(bytes, TakeNumber(bytes))});
  }
  if (!bytes.empty()) throw ArchiveError("the archive has bytes past its end");
  return chunks;
}

}  // namespace engine
