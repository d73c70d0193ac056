#pragma once

#include <map>
#include <string>
#include <string_view>

// The arithmetic that drawings and sound recipes write between double braces. docs/assets.md lists what it has.
namespace pack {

using Variables = std::map<std::string, double, std::less<>>;

// The text with each {{expression}} replaced by its value. Throws a SourceError that names the file and the expression
// for bad syntax, an unknown name or a result that is no finite number.
std::string Substitute(const std::string& file, std::string_view text, const Variables& variables);

}  // namespace pack
