#pragma once

#include <any>
#include <functional>

#include "hotupdate/script/runtime/convert.h"
#include "hotupdate/script/runtime/delegate_manager.h"

// Script functions as typed callbacks of the host. Such a callback does not keep its domain open: once that is gone, it
// does nothing and gives the default of its result.
namespace ScriptBridge {

// A function of the host that is handed to a script as a value.
using NativeFunction = std::function<Value(const Values&)>;

namespace detail {

// However a parameter is passed, it makes the same shape.
template <class T>
struct Bare : std::type_identity<T> {};
template <class T>
struct Bare<T*> : std::remove_const<T> {};
template <class T>
struct Bare<engine::Ref<T>> : std::remove_const<T> {};
template <class T>
struct Bare<std::shared_ptr<T>> : std::remove_const<T> {};
template <>
struct Bare<std::string_view> : std::type_identity<std::string> {};
template <>
struct Bare<engine::ByteView> : std::type_identity<engine::Bytes> {};

template <class... T>
struct Shape {};

template <class Signature>
struct ShapeOf;
template <class Result, class... Parameters>
struct ShapeOf<Result(Parameters...)> {
  using type = Shape<typename Bare<Result>::type, typename Bare<std::remove_cvref_t<Parameters>>::type...>;
};

// What a callback may change in place is lent to it.
template <class Parameter, class T>
auto Pass(T& argument) {
  if constexpr (std::is_lvalue_reference_v<Parameter> && !std::is_const_v<T> && !EngineObject<T>) {
    return Loan(argument);
  } else {
    return ToValue(argument);
  }
}

// A task has no default, so it gets the one that nil stands for.
template <class Result>
Result NoResult() {
  if constexpr (std::is_void_v<Result> || std::is_default_constructible_v<Result>) {
    return Result();
  } else {
    return FromValue<Result>(Value());
  }
}

// Throws unless the value is a function whose domain has the shape. The parameterless action needs no registration.
void RequireCallback(const Value& function, const std::type_info& shape);
std::any ConvertDelegate(const Value& function, const std::type_info& delegate, std::any general);

}  // namespace detail

template <class Signature>
const std::type_info& ShapeId() {
  return typeid(typename detail::ShapeOf<Signature>::type);
}

// The general delegate.
template <class Result, class... Parameters>
struct Convert<std::function<Result(Parameters...)>> {
  using General = std::function<Result(Parameters...)>;
  using Signature = Result(Parameters...);

  static General From(const Value& function) {
    if (function.IsNil()) return nullptr;
    detail::RequireCallback(function, ShapeId<Signature>());
    return [function](Parameters... arguments) -> Result {
      if (!function.IsAlive()) return detail::NoResult<Result>();
      const Value result = function.Call(ToValues(detail::Pass<Parameters>(arguments)...));
      if constexpr (!std::is_void_v<Result>) return FromValue<Result>(result);
    };
  }

  static Value To(General function) {
    if (!function) return {};
    return detail::Owned(typeid(NativeFunction), std::make_shared<NativeFunction>([function](Values arguments) {
                           arguments.resize(sizeof...(Parameters));
                           return Apply(function, arguments, std::index_sequence_for<Parameters...>());
                         }));
  }

 private:
  template <std::size_t... Index>
  static Value Apply(const General& function, [[maybe_unused]] const Values& arguments, std::index_sequence<Index...>) {
    if constexpr (std::is_void_v<Result>) {
      function(FromValue<Parameters>(arguments[Index])...);
      return {};
    } else {
      return ToValue(function(FromValue<Parameters>(arguments[Index])...));
    }
  }
};

// A specific delegate: a callback that is a type of its own, and that a script function becomes only through a
// convertor.
template <class Tag, class Signature>
struct Delegate : std::function<Signature> {
  using General = std::function<Signature>;
};

template <class Tag, class Signature>
struct Convert<Delegate<Tag, Signature>> {
  using Specific = Delegate<Tag, Signature>;

  static Specific From(const Value& function) {
    if (function.IsNil()) return {};
    auto general = FromValue<typename Specific::General>(function);
    return std::any_cast<Specific>(detail::ConvertDelegate(function, typeid(Specific), std::move(general)));
  }
  static Value To(const Specific& delegate) { return Convert<typename Specific::General>::To(delegate); }
};

// The convertor to a specific delegate. A general delegate of another shape is found out when it is invoked.
template <class Specific>
std::any ConvertTo(std::any held) {
  return Specific{[held = std::move(held)](auto&&... arguments) {
    const auto* general = std::any_cast<typename Specific::General>(&held);
    if (!general) throw InvalidCastError("the delegate holds a callback of another shape");
    return (*general)(std::forward<decltype(arguments)>(arguments)...);
  }};
}

template <class... Signatures>
struct ShapeList {
  static void Register(DelegateManager& manager) { (manager.RegisterShape(ShapeId<Signatures>()), ...); }
};

template <class... Specific>
void RegisterConvertors(DelegateManager& manager) {
  (manager.RegisterConvertor(typeid(Specific), ConvertTo<Specific>), ...);
}

// The specific delegates that the bindings take.
template <class... Parameters>
using EngineAction = Delegate<struct EngineActionTag, void(Parameters...)>;
using ThreadStart = Delegate<struct ThreadStartTag, void()>;
using TweenCallback = Delegate<struct TweenCallbackTag, void()>;
template <class T>
using TweenGetter = Delegate<struct TweenGetterTag, T()>;
template <class T>
using TweenSetter = Delegate<struct TweenSetterTag, void(T)>;

}  // namespace ScriptBridge
