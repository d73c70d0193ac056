/*
 * Reads the text of a declared field type into a tree of FieldType by recursive descent, and
 * resolves a name to its class on request.
 */
#include "hotupdate/script/bindings/field_type.h"

#include "hotupdate/script/runtime/domain.h"
#include "hotupdate/script/runtime/errors.h"

namespace ScriptBridge {
namespace {

bool Skip(std::string_view& text, char sign) {
  if (!text.starts_with(sign)) return false;
  text.remove_prefix(1);
  return true;
}

// Takes one type off the front of the text. Its name is empty when there is none.
FieldType Take(std::string_view& text) {
  FieldType type{.name = std::string(text.substr(0, text.find_first_of("<,>")))};
  text.remove_prefix(type.name.size());
  const std::size_t count = type.IsMap() ? 2 : type.IsList() ? 1 : 0;
  while (type.arguments.size() < count) {
    // Reads "map<int,list<string>>" as map, then '<', int, ',', the nested list and '>'. A missing
    // sign yields an empty type, which Parse reports.
    if (!Skip(text, type.arguments.empty() ? '<' : ',')) return {};
    if (type.arguments.emplace_back(Take(text)).name.empty()) return {};
  }
  return count == 0 || Skip(text, '>') ? type : FieldType();
}

}  // namespace

FieldType FieldType::Parse(std::string_view text) {
  std::string_view rest = text;
  FieldType type = Take(rest);
  if (type.name.empty() || !rest.empty()) throw ArgumentError('"' + std::string(text) + "\" is no type of a field");
  return type;
}

Type FieldType::AsClass(const Domain& domain) const {
  // The assembly's own type wins; the host is asked only when the domain has none.
  const ScriptType* script = domain.FindType(name);
  return {script, script ? nullptr : TheHostApi().Find(name)};
}

}  // namespace ScriptBridge
