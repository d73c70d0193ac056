/*
 * Turns a text into the Base64 of its DES cipher and back. Decrypting goes step by step: escaped
 * slashes restored, Base64 decoded, bytes deciphered, a leading byte order mark dropped. Key and
 * vector are read from the BuildSettings service during the call, so that service must be there
 * first.
 */
#include "protocol/codecs/des_helper.h"

#include "engine/core/service.h"
#include "foundation/build_settings.h"
#include "foundation/utils/bytes.h"

namespace DESHelper {
namespace {

constexpr std::string_view kEscapedSlash = "_%_";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

engine::ByteView Key() { return engine::AsBytes(engine::Service<BuildSettings>().textKey); }
engine::ByteView Iv() { return engine::AsBytes(engine::Service<BuildSettings>().textIv); }

// Peers also escape '#', as "-%-". Neither form is Base64, so that one needs no undoing.
std::string Unescaped(std::string text) {
  // The search resumes at the slash just written, which cannot begin another marker: "a_%_b"
  // becomes "a/b".
  for (auto at = text.find(kEscapedSlash); at != std::string::npos; at = text.find(kEscapedSlash, at)) {
    text.replace(at, kEscapedSlash.size(), "/");
  }
  return text;
}

}  // namespace

std::string DesEncrypt(std::string_view normalText) {
  return UtilsExtend::ToBase64(UtilsExtend::DesEncipher(engine::AsBytes(normalText), Key(), Iv()));
}

std::optional<std::string> DesDecrypt(std::optional<std::string_view> securityText) {
  if (!securityText) return std::nullopt;
  engine::Bytes cipher;
  try {
    cipher = UtilsExtend::Base64ToBytes(Unescaped(std::string(*securityText)));
  } catch (const UtilsExtend::FormatError&) {
    return std::nullopt;
  }

  // This stands outside the try, so a cipher failure reaches the caller, while bad Base64 gives
  // nullopt.
  const engine::Bytes plain = UtilsExtend::DesDecipher(cipher, Key(), Iv());
  std::string_view text = engine::AsText(plain);
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return std::string(text);
}

}  // namespace DESHelper
