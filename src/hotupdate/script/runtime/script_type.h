#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "hotupdate/script/runtime/value.h"

namespace ScriptBridge {

// One method of a class. A function whose first parameter is `self` takes a receiver; any other is static.
struct Method {
  bool IsInterpreted() const { return function.IsFunction(); }
  bool Takes(int count) const { return count == parameterCount || (variadic && count > parameterCount); }

  // Runs it in its own domain, and gives its first result or all of them.
  Value Invoke(const Value& instance, const Values& arguments) const;
  Values InvokeForAll(const Value& instance, const Values& arguments) const;

  // Throws ArgumentError for the first argument that is there and does not fit the type that the class declares.
  void Check(const Values& arguments) const;

  std::string name;
  int parameterCount = 0;  // The receiver aside.
  bool isStatic = false;
  bool variadic = false;
  std::vector<std::string> parameterTypes;
  Value function;
};

using MethodHandle = std::shared_ptr<const Method>;

// A class of the script assembly. It names its base and its interfaces, which are looked up when they are needed, so
// the order of the sources does not matter. Its domain owns it.
class ScriptType final : public engine::Object {
 public:
  static constexpr std::string_view kConstructor = "Constructor";

  // A field that the binary format and JSON know of.
  struct Field {
    std::string name;
    std::string type;
  };

  // What `class` was told.
  struct Declaration {
    std::string fullName;
    std::string base;
    std::vector<std::string> interfaces;
    std::vector<Field> fields;
    std::map<std::string, std::vector<std::string>> parameters;
  };

  // Its parts in the domain: what scripts see as the class, what they assigned to it, and its objects' metatable.
  struct Tables {
    Value face;
    Value members;
    Value metatable;
  };

  ScriptType(Domain& domain, Declaration declaration) : _domain(domain), _declaration(std::move(declaration)) {}

  const std::string& FullName() const { return _declaration.fullName; }
  Domain& GetDomain() const { return _domain; }

  // The base when it is interpreted; the first host class among the bases; the first host interface. A name that is
  // neither the assembly's nor the host's makes the last two throw NotSupportedError.
  const ScriptType* Base() const;
  const HostType* HostBase() const;
  const HostType* HostInterface() const;
  bool IsA(std::string_view typeName) const;

  // Its bases' first.
  std::vector<Field> Fields() const;

  // Among its own methods, then those of its interpreted bases. Null when there is none.
  MethodHandle FindMethod(std::string_view name, int parameterCount) const;

  // For the class facility. A method replaces the one with as many parameters; the result is all of that name.
  const std::vector<MethodHandle>& Define(Method method);
  void Undefine(const std::string& name) { _methods.erase(name); }

  Tables tables;

 private:
  const HostType* HostTypeNamed(const std::string& name) const;

  Domain& _domain;
  Declaration _declaration;
  std::map<std::string, std::vector<MethodHandle>, std::less<>> _methods;
};

// An interpreted object in the host's hands. Unlike a Value it keeps its domain open. It may be empty.
class ScriptObject {
 public:
  ScriptObject() = default;
  // Throws InvalidCastError for anything but an interpreted object or nothing.
  explicit ScriptObject(Value object);

  explicit operator bool() const { return _object.InstanceOf() != nullptr; }
  operator const Value&() const { return _object; }
  const Value* operator->() const { return &_object; }
  const ScriptType& GetType() const;

  // What its own `ToString` gives, or else the full name of its class.
  std::string ToString() const;

  bool operator==(const ScriptObject& other) const { return _object == other._object; }

 private:
  std::shared_ptr<Domain> _domain;
  Value _object;
};

// Whether a value is of the named type: "bool", "int", "long", "float", "double", "string", "function", "table",
// "object", or the full name of a class or an interface.
bool Fits(const Value& value, std::string_view typeName);

}  // namespace ScriptBridge

template <>
struct std::hash<ScriptBridge::ScriptObject> {
  std::size_t operator()(const ScriptBridge::ScriptObject& object) const { return object->Hash(); }
};
