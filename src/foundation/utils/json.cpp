/*
 * Writes JSON values as compact ASCII text and parses text from outside behind a depth check.
 * EncodeObject does the writing, and ToJson and Format put their rules for null and for lists on
 * top of it.
 */
#include "foundation/utils/json.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "foundation/utils/parse.h"

namespace UtilsExtend {
namespace {

// The library writes the digits of \uXXXX in lower case.
void CapitaliseEscapes(std::string& json) {
  constexpr std::size_t kDigits = 4;
  // Stepping by two passes over the escaped character, so the second backslash of a pair never
  // counts as the start of an escape.
  for (std::size_t at = json.find('\\'); at != std::string::npos; at = json.find('\\', at + 2)) {
    if (json[at + 1] != 'u') continue;
    for (std::size_t i = at + 2; i < at + 2 + kDigits; ++i) json[i] = static_cast<char>(std::toupper(json[i]));
  }
}

// The library copies and writes values by recursion.
void RefuseDeepNesting(std::string_view json) {
  constexpr int kMostLevels = 200;
  int level = 0;
  bool isInText = false;
  for (std::size_t at = 0; at < json.size(); ++at) {
    const char c = json[at];
    // Skipping the escaped character keeps \" from ending the text, inside which brackets do not
    // count.
    if (c == '\\') ++at;
    if (c == '"') isInText = !isInText;
    if (!isInText) level += (c == '[' || c == '{') - (c == ']' || c == '}');
    if (level > kMostLevels) throw FormatError("the JSON is nested too deeply");
  }
}

}  // namespace

std::string EncodeObject(const Json& obj) {
  if (obj.is_string()) return obj.get<std::string>();
  constexpr int kCompact = -1;
  constexpr bool kAsciiOnly = true;
  // Invalid UTF-8 becomes a replacement character here; the default handler would throw.
  std::string json = obj.dump(kCompact, ' ', kAsciiOnly, Json::error_handler_t::replace);
  CapitaliseEscapes(json);
  return json;
}

std::string ToJson(const Json& obj) { return obj.is_null() ? "" : EncodeObject(obj); }

std::string Format(const Json& list) {
  std::string text;
  for (const Json& item : list) text += EncodeObject(item) + ',';
  // Empty items at the ends vanish with their commas: "", "a" gives ",a," and then "a".
  return std::string(engine::Trimmed(text, ","));
}

Json ParseJson(std::string_view json) {
  RefuseDeepNesting(json);
  return Json::parse(json);
}

void LogJsonFailure(std::string_view reason, std::string_view json) {
  engine::LogError(std::string(reason).append(json));
}

}  // namespace UtilsExtend
