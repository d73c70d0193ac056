#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hotupdate/script/runtime/value.h"

namespace ScriptBridge {

// The type of a field that a script class declares: one of the numbers "bool", "byte", "sbyte", "short", "ushort",
// "int", "uint", "long", "ulong", "float" and "double"; "string", "bytes", "list<T>", "map<K,V>"; or the full name of a
// record, the assembly's or the host's.
struct FieldType {
  // How deep values may be nested. It stops one that contains itself.
  static constexpr int kDeepest = 64;

  // Throws ArgumentError.
  static FieldType Parse(std::string_view text);

  bool IsList() const { return name == "list"; }
  bool IsMap() const { return name == "map"; }

  // The class that it names; both parts are null when it names none.
  Type AsClass(const Domain& domain) const;

  std::string name;
  std::vector<FieldType> arguments;
};

}  // namespace ScriptBridge
