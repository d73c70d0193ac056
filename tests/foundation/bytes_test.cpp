/*
 * Checks the conversions between bytes and numbers, Base64 and hex text, the DES functions, the
 * text form of a digest and the ids. Malformed input is handled in three ways that callers have to
 * tell apart: an exception, an empty result with a logged error, or a plain 0.
 */
#include "foundation/utils/bytes.h"

#include "platform/system/system_entropy.h"
#include "support/engine_test.h"

namespace UtilsExtend {
namespace {

using engine::AsBytes;
using engine::AsText;

// "BigEnd" puts the lowest byte first and "LittEnd" the highest, and each pair has to be used
// together. With fewer than four bytes, one reader returns 0 and the other throws.
TEST(BytesTest, ByteOrdersAreTheOppositeOfTheirNames) {
  EXPECT_EQ(ByesToHex(IntoBytesBigEnd(0x0AFF)), "ff0a0000");
  EXPECT_EQ(ByesToHex(IntToBytesLittEnd(0x0AFF)), "00000aff");
  EXPECT_EQ(BytesToIntBigEnd(IntoBytesBigEnd(-123456789)), -123456789);
  EXPECT_EQ(BytesToInt(IntToBytes(-123456789)), -123456789);
  EXPECT_EQ(BytesToIntLittEnd(AsBytes("abc")), 0);
  EXPECT_THROW(BytesToIntBigEnd(AsBytes("abc")), std::invalid_argument);
}

TEST(BytesTest, Base64IsStandardAndStrict) {
  for (const auto& [plain, text] :
       {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xfb\xff\xfe!", "+//+IQ=="}}) {
    EXPECT_EQ(ToBase64(AsBytes(plain)), text);
    EXPECT_EQ(AsText(Base64ToBytes(text)), plain);
  }
  EXPECT_EQ(AsText(Base64ToBytes(" Zm\r\n8 =\t")), "fo");
  // Refused are missing or surplus padding, data after padding, the "-" of the URL alphabet and
  // characters outside ASCII. White space, as above, is skipped even between padding signs.
  for (const char* text : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Zg=v", "Zm-v", "金="}) {
    EXPECT_THROW(Base64ToBytes(text), FormatError) << text;
  }
}

TEST(BytesTest, DesMatchesThePublishedExampleAndLogsItsFailures) {
  test::LogCapture log;
  const auto key = AsBytes("\x01\x23\x45\x67\x89\xab\xcd\xef");
  const auto iv = AsBytes("\x12\x34\x56\x78\x90\xab\xcd\xef");
  const engine::Bytes enciphered = EncryptFromBytes(AsBytes("Now is the time "), key, iv).value();
  EXPECT_EQ(ByesToHex(engine::ByteView(enciphered).first(16)), "e5c7cdde872bf27c43e934008c389c0f");
  EXPECT_EQ(AsText(DecryptFromBytes(enciphered, key, iv).value()), "Now is the time ");
  // Padding is always added, so empty input gives one block of 8 and the 16 bytes above give 24.
  EXPECT_EQ(EncryptFromBytes({}, key, iv).value().size(), 8u);

  EXPECT_FALSE(EncryptFromBytes(enciphered, key.first(7), iv));
  EXPECT_FALSE(DecryptFromBytes(engine::ByteView(enciphered).first(13), key, iv));
  // Whole blocks, but the one with the padding is cut off: the text now ends in a space, 32, which
  // is no valid padding length.
  EXPECT_FALSE(DecryptFromBytes(engine::ByteView(enciphered).first(16), key, iv));
  EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 3u);
}

TEST(BytesTest, TheDigestIsReadAsTextAndIdsCarryTheirVersion) {
  // The digest of "a" begins 0c c1 75 b9.
  EXPECT_TRUE(MD5Encrypt("a").starts_with("\x0c\uFFFDu\uFFFD"));
  const engine::Engine engine(std::make_unique<engine::VirtualClock>());
  engine::Provide<engine::Entropy>(std::make_unique<platform::SystemEntropy>());
  // The version sits in the top four bits.
  EXPECT_EQ(UUID() >> 60, 4);
  EXPECT_NE(UUID(), UUID());
}

}  // namespace
}  // namespace UtilsExtend
