#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// JSON text as the game's peers expect it: compact, members in their order, and nothing but printable ASCII. The forms
// for records, lists and maps are in json_mapping.h.
namespace UtilsExtend {

using Json = nlohmann::ordered_json;

// A text stays as it is, with no quotation marks; anything else becomes its JSON.
std::string EncodeObject(const Json& obj);

// The same, but null becomes the empty text.
std::string ToJson(const Json& obj);

// The EncodeObject texts of a list's items, joined by commas and with none left at either end.
std::string Format(const Json& list);

// The value in a JSON text from outside. What is no JSON throws, and so does nesting deep enough to endanger the stack.
Json ParseJson(std::string_view json);

// Logs why a text could not be read, directly followed by the text.
void LogJsonFailure(std::string_view reason, std::string_view json);

}  // namespace UtilsExtend
