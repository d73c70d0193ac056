#pragma once

#include <string>
#include <string_view>

#include "foundation/utils/json.h"
#include "hotupdate/script/runtime/value.h"

// Scripts' values as JSON, and back. A class that declares its fields has just those, in their order and with their
// types; any other object or table has all its entries.
namespace ScriptBridge {

// Throws InvalidCastError for what JSON cannot hold, such as a function or a table that contains itself.
UtilsExtend::Json JsonOf(const Value& value);
std::string JsonTextOf(const Value& value);

// The source is a text, bytes or a Stream. Without a type the result is plain tables. Both throw for malformed JSON.
// The first takes only the host's records as the type, until the redirection puts the second in its place.
Value HostObjectFromJson(std::optional<Type> type, const Value& source);
Value ObjectFromJson(std::optional<Type> type, const Value& source);
void RegisterJsonRedirection(Domain& domain);

}  // namespace ScriptBridge
