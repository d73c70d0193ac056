#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "hotupdate/script/runtime/value.h"

namespace engine {
struct ComponentType;
}

namespace ScriptBridge {

// A compiled function that scripts can call. The thunk converts the arguments and the result; one thunk serves every
// function of a signature, and finds the function itself in `target`.
struct HostFunction {
  static constexpr int kAnyCount = -1;

  using Thunk = Value (*)(const HostFunction&, const Values&);

  template <class Target>
  static HostFunction Of(Thunk thunk, int parameterCount, Target target) {
    static_assert(sizeof target <= sizeof HostFunction::target);
    HostFunction function{thunk, parameterCount};
    std::memcpy(function.target.data(), &target, sizeof target);
    return function;
  }

  template <class Target>
  Target TargetAs() const {
    Target result;
    std::memcpy(&result, target.data(), sizeof result);
    return result;
  }

  Thunk thunk = nullptr;
  int parameterCount = 0;  // The receiver included.
  std::array<std::byte, 2 * sizeof(void*)> target{};
};

// One name of a host type: a function with its overloads, a property, or a constant.
struct HostMember {
  // Runs the overload with the fewest parameters that takes all the arguments. Those that are left out are nil.
  Value Call(Values arguments) const;

  std::string fullName;
  std::vector<HostFunction> overloads;
  HostFunction get;  // Without a parameter for a static property.
  HostFunction set;
  Value constant;
};

// A class, a static class or an enumeration of the compiled side, as scripts see it.
struct HostType {
  // Among its own members, then its base's. A constructor is not inherited, and a missing one throws.
  const HostMember* Find(std::string_view member) const;
  const HostMember& Constructor() const;
  bool IsA(const HostType& other) const;

  std::string name;
  const std::type_info* id = nullptr;  // Null for a static class.
  const HostType* base = nullptr;
  void* (*toBase)(void*) = nullptr;
  std::map<std::string, HostMember, std::less<>> members;

  std::vector<std::string> fieldNames;  // Of a record, in their order.

  // For generic calls, where the type allows it.
  bool (*isInstance)(const engine::Object*) = nullptr;
  const engine::ComponentType* componentType = nullptr;
};

// Everything that the compiled side offers to scripts. The bindings fill it once, and every domain reads it.
class HostApi {
 public:
  // The members of the type of this name are global names.
  static constexpr std::string_view kGlobals = "";

  // Filling. Declaring a name again gives the same type.
  HostType& Declare(std::string_view name, const std::type_info* id = nullptr);
  static HostMember& MemberOf(HostType& type, std::string_view name);
  void NeedShapes(std::initializer_list<const std::type_info*> shapesOrNull);

  const HostType* Find(std::string_view name) const;
  const HostType* Find(const std::type_info& id) const;
  const HostType& Require(const std::type_info& id) const;
  const std::map<std::string, HostType, std::less<>>& Types() const { return _types; }

  // The type that scripts see an object as. One that is not bound has no members, but can be passed on.
  const HostType& TypeOf(const std::type_info& id) const;
  const HostType& TypeOf(const engine::Object& object) const;

  // The callback shapes that the bound functions take.
  const std::vector<const std::type_info*>& Shapes() const { return _shapes; }

 private:
  std::map<std::string, HostType, std::less<>> _types;
  std::map<std::type_index, const HostType*> _byId;
  std::vector<const std::type_info*> _shapes;
  HostType _opaque{.name = "host object"};
};

// Defined with the bindings, in hotupdate/script/bindings/bindings.cpp, which the runtime does not include.
const HostApi& TheHostApi();

}  // namespace ScriptBridge
