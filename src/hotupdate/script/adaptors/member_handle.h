#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "hotupdate/script/runtime/convert.h"

// What the adaptors are made of. An adapter overrides each member of its host type with one line:
//
//   int Compare(const T& a, const T& b) override { return Forward<"Compare", int>(*this, a, b); }
namespace ScriptBridge {

// Calls one host member's implementation in the class of whatever object it is used with, so it serves every domain.
class MemberHandle {
 public:
  constexpr MemberHandle(std::string_view name, int parameterCount) : _name(name), _parameterCount(parameterCount) {}

  // The results, of which there is at least one; nothing when the class has no implementation.
  std::optional<Values> Invoke(const ScriptAdapter& adapter, const Values& arguments);

  // True without an implementation, and while one runs: that is how it reaches its host base's own member.
  bool ShouldInvokeBase(const ScriptAdapter& adapter) const;

 private:
  std::string_view _name;
  int _parameterCount;
  bool _busy = false;  // For all adapters of a class at once. Kept oddity: a nested call clears it on its way out.
};

// A member's name in scripts, as a template argument. A property is "get_Name" and "set_Name".
template <std::size_t Size>
struct MemberName {
  consteval MemberName(const char (&name)[Size]) { std::copy_n(name, Size, text); }

  char text[Size];
};

template <class Adapter, MemberName Name, int ParameterCount>
inline constinit MemberHandle memberHandle(Name.text, ParameterCount);

// Runs the implementation, or gives the default of the result.
template <MemberName Name, class Result = void, class Adapter, class... Arguments>
Result Forward(const Adapter& adapter, const Arguments&... arguments) {
  const auto results = memberHandle<Adapter, Name, sizeof...(Arguments)>.Invoke(adapter, ToValues(arguments...));
  if constexpr (!std::is_void_v<Result>) return results ? Result(FromValue<Result>(results->front())) : Result();
}

// For a member that has a body in the host class, which `base` runs.
template <MemberName Name, class Adapter, class Base, class... Arguments>
auto BaseOrForward(const Adapter& adapter, const Base& base, const Arguments&... arguments) {
  if (memberHandle<Adapter, Name, sizeof...(Arguments)>.ShouldInvokeBase(adapter)) return base();
  return Forward<Name, decltype(base())>(adapter, arguments...);
}

// A method that one adapter looks up for itself, once, by its name or else by a second one.
class OwnMethod {
 public:
  explicit OwnMethod(std::string_view name, std::string_view explicitName = {})
      : _name(name), _explicitName(explicitName) {}

  std::optional<Value> Invoke(const ScriptAdapter& adapter, const Values& arguments = {});

 private:
  std::string_view _name;
  std::string_view _explicitName;
  std::optional<MethodHandle> _found;
};

// The base of an adapter.
template <class... Hosts>
struct AdapterOf : Hosts..., ScriptAdapter {
  using ScriptAdapter::ScriptAdapter;

  std::string ToString() const { return ScriptInstance().ToString(); }
};

// The base of an adaptor whose nested class `Adapter` is all of the host types.
template <class Self, class Host, class... Further>
struct AdaptorOf : CrossBindingAdaptor {
  const std::type_info* HostBaseType() const final { return sizeof...(Further) == 0 ? &typeid(Host) : nullptr; }

  std::vector<const std::type_info*> HostBaseTypes() const final {
    if (sizeof...(Further) == 0) return {};
    return {&typeid(Host), &typeid(Further)...};
  }

  const std::type_info& AdapterClass() const final { return typeid(typename Self::Adapter); }

  HostObject CreateHostInstance(Domain& domain, const Value& instance) const final {
    auto adapter = std::make_shared<typename Self::Adapter>(domain, instance);
    HostObject counterpart = detail::Describe(typeid(Host), static_cast<Host*>(adapter.get()));
    if constexpr (EngineObject<Host>) counterpart.guard = engine::Owner(adapter.get());
    counterpart.adapter = adapter.get();
    counterpart.keep = std::move(adapter);
    return counterpart;
  }
};

}  // namespace ScriptBridge
