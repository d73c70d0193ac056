#include "protocol/codecs/compress.h"

#include <array>
#include <limits>

#define ZLIB_CONST
#include <zlib.h>

#include "engine/core/owned.h"
#include "foundation/utils/bytes.h"

namespace Compress {
namespace {

constexpr int kGzipWindowBits = MAX_WBITS + 16;  // The 16 asks for gzip's header and trailer.
constexpr int kMemoryLevel = 8;
constexpr std::size_t kChunkBytes = 4096;

[[noreturn]] void Fail(const z_stream& stream, int status) {
  if (stream.msg) throw Error(stream.msg);
  throw Error(status == Z_BUF_ERROR ? "the gzip stream ends early" : zError(status));
}

// Feeds the input to a packer or an unpacker and collects what comes out, up to the end of the stream.
engine::Bytes Pump(z_stream& stream, int (*step)(z_stream*, int), int flush, engine::ByteView input) {
  if (input.size() > std::numeric_limits<uInt>::max()) throw Error("the data is too large");
  stream.next_in = input.data();
  stream.avail_in = static_cast<uInt>(input.size());

  engine::Bytes output;
  std::array<std::uint8_t, kChunkBytes> chunk;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = chunk.data();
    stream.avail_out = chunk.size();
    status = step(&stream, flush);
    if (status != Z_OK && status != Z_STREAM_END) Fail(stream, status);
    if (stream.total_out > kMaxUnpackedBytes) throw Error("the data is too large");
    output.insert(output.end(), chunk.data(), stream.next_out);
  }
  return output;
}

}  // namespace

engine::Bytes CompressData(engine::ByteView data) {
  // What could not be unpacked again must not take the place of a good save.
  if (data.size() > kMaxUnpackedBytes) throw Error("the data is too large");
  z_stream stream{};
  const int status =
      deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY);
  if (status != Z_OK) Fail(stream, status);
  const engine::Owned<z_stream, deflateEnd> closer(&stream);
  return Pump(stream, deflate, Z_FINISH, data);
}

engine::Bytes Decompress(engine::ByteView data) {
  z_stream stream{};
  const int status = inflateInit2(&stream, kGzipWindowBits);
  if (status != Z_OK) Fail(stream, status);
  const engine::Owned<z_stream, inflateEnd> closer(&stream);
  return Pump(stream, inflate, Z_NO_FLUSH, data);
}

std::string CompressString(std::string_view text) { return UtilsExtend::ToBase64(CompressData(engine::AsBytes(text))); }

std::string DecompressString(std::string_view base64) {
  return std::string(engine::AsText(Decompress(UtilsExtend::Base64ToBytes(base64))));
}

}  // namespace Compress
