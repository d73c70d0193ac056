/*
 * Checks both codecs with round trips and damaged input. Compress has to throw its own Error on
 * what it cannot unpack, while DESHelper answers nullopt for text that is no Base64 and throws a
 * CipherError for bytes that are no cipher text.
 */
#include <gmock/gmock.h>

#include "engine/core/service.h"
#include "foundation/build_settings.h"
#include "foundation/utils/bytes.h"
#include "protocol/codecs/compress.h"
#include "protocol/codecs/des_helper.h"
#include "support/damage.h"
#include "support/engine_test.h"

namespace {

using engine::Bytes;

// The generator starts from its default seed, so equal sizes give equal bytes and a test may call
// this twice instead of keeping a copy. Values stay below 23, which leaves the packer something to
// gain.
Bytes Noise(std::size_t size) {
  std::minstd_rand random;
  Bytes bytes(size);
  for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random() % 23);
  return bytes;
}

TEST(Compress, GivesBackWhatItPacked) {
  for (const std::size_t size : {0, 1, 4095, 4096, 8192, 100'000}) {
    EXPECT_EQ(Compress::Decompress(Compress::CompressData(Noise(size))), Noise(size)) << size;
  }
  EXPECT_EQ(Compress::DecompressString(Compress::CompressString("金币 100")), "金币 100");
}

TEST(Compress, ReadsTheStreamOfAnotherPacker) {
  EXPECT_EQ(Compress::DecompressString("H4sIAAAAAAAAAwtJzCnLzAYA2IFczQYAAAA="), "Talvik");
}

TEST(Compress, DamageNeverPassesForData) {
  const Bytes data = Noise(600);
  const Bytes packed = Compress::CompressData(data);
  EXPECT_THROW(Compress::Decompress(data), Compress::Error);
  for (const Bytes& cut : test::CutOff(packed)) EXPECT_THROW(Compress::Decompress(cut), Compress::Error);
  for (const Bytes& mutated : test::Mutated(packed, 3000)) {
    // A mutation passes if the data still comes out whole or if Compress::Error is thrown; another
    // type of exception would fail the test.
    try {
      EXPECT_EQ(Compress::Decompress(mutated), data) << "only bytes without meaning may change unnoticed";
    } catch (const Compress::Error&) {
    }
  }
}

TEST(Compress, RefusesToUnpackWithoutEnd) {
  // Packed zeros soon become one byte over and over, each of which stands for a thousand more.
  Bytes bomb = Compress::CompressData(Bytes(100'000));
  bomb.resize(60);
  // Deflate packs at most about 1032 to 1, so a thousandth of the limit in packed bytes unpacks to
  // slightly more than the limit.
  bomb.resize(Compress::kMaxUnpackedBytes / 1000, bomb.back());
  EXPECT_THAT([&] { Compress::Decompress(bomb); },
              testing::ThrowsMessage<Compress::Error>(testing::HasSubstr("too large")));
}

class DesHelperTest : public test::EngineTest {
 protected:
  DesHelperTest() {
    engine::Service<BuildSettings>().textKey = "8 letter";
    engine::Service<BuildSettings>().textIv = "and more";
  }
};

TEST_F(DesHelperTest, GivesBackWhatItEnciphered) {
  // Padding fills the empty text up to one 8-byte block, which makes 12 Base64 characters.
  EXPECT_EQ(DESHelper::DesEncrypt("").size(), 12u);
  EXPECT_EQ(DESHelper::DesDecrypt(DESHelper::DesEncrypt("")), "");
  EXPECT_EQ(DESHelper::DesDecrypt(DESHelper::DesEncrypt("\xEF\xBB\xBF金币")), "金币");

  const std::string text(2000, 'x');
  std::string escaped;
  for (const char letter : DESHelper::DesEncrypt(text)) escaped += letter == '/' ? "_%_" : std::string(1, letter);
  // Without a slash in the cipher text, the replacement above would go untested.
  EXPECT_THAT(escaped, testing::HasSubstr("_%_"));
  EXPECT_EQ(DESHelper::DesDecrypt(escaped), text);
}

TEST_F(DesHelperTest, TellsBadBase64FromABadCipherText) {
  EXPECT_EQ(DESHelper::DesDecrypt(std::nullopt), std::nullopt);
  EXPECT_EQ(DESHelper::DesDecrypt("not*base64"), std::nullopt);
  EXPECT_EQ(DESHelper::DesDecrypt("AAA-%-"), std::nullopt);
  // Valid Base64, but its three bytes are no whole DES block.
  EXPECT_THROW(DESHelper::DesDecrypt("AAAA"), UtilsExtend::CipherError);
}

}  // namespace
