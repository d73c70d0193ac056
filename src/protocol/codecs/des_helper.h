#pragma once

#include <optional>
#include <string>
#include <string_view>

// Enciphers texts for scripts: DES-CBC under the key and initialisation vector of the build, written as Base64. It is
// what the servers speak and no real secrecy.
namespace DESHelper {

std::string DesEncrypt(std::string_view normalText);

// Nothing if the text is missing or no Base64. A slash may be written "_%_". Bytes that were not enciphered under
// this key throw UtilsExtend::CipherError.
std::optional<std::string> DesDecrypt(std::optional<std::string_view> securityText);

}  // namespace DESHelper
