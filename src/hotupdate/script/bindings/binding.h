#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "hotupdate/script/adaptors/tasks.h"

// What the bindings are written in: a type, then a line for each thing that scripts may do with it.
//
//   Class<Toggle, Widget>(api, "Toggle")
//       .Field("onValueChanged", &Toggle::onValueChanged)
//       .Function("SetOn", &Toggle::SetOn)
//       .Function("Flip", [](Toggle& toggle) { toggle.SetOn(!toggle.IsOn()); });
//
// A function is a pointer to one, a member function, or a lambda without captures. Binding a name again adds an
// overload with another number of parameters. Code is made once for each signature, not for each function.
namespace ScriptBridge {
namespace detail {

// A reference into a host object stays one, but for the small types that scripts compute with.
template <class T>
concept PassedByValue =
    !HostClass<T> || EngineObject<T> || std::same_as<T, engine::Color> || std::same_as<T, engine::Rect> || requires {
  T::length();
};

template <class T>
Value PartOf(T& part, const Value& whole) {
  if constexpr (PassedByValue<std::remove_const_t<T>>) {
    return ToValue(part);
  } else {
    return Borrow(part, whole);
  }
}

const Value& ReceiverOf(const Values& arguments);

template <class Target, class Result, class... Parameters, std::size_t... Index>
Value Apply(Target target, [[maybe_unused]] const Values& arguments, std::index_sequence<Index...>) {
  const auto call = [&]() -> Result { return std::invoke(target, FromValue<Parameters>(arguments[Index])...); };
  if constexpr (std::is_void_v<Result>) {
    call();
    return {};
  } else if constexpr (std::is_lvalue_reference_v<Result>) {
    // It may refer to a converted argument, which lasts for this expression.
    return PartOf(std::invoke(target, FromValue<Parameters>(arguments[Index])...), ReceiverOf(arguments));
  } else if constexpr (std::is_pointer_v<Result> && !std::is_const_v<std::remove_pointer_t<Result>>) {
    Result part = call();
    return part ? PartOf(*part, ReceiverOf(arguments)) : Value();
  } else {
    return ToValue(call());
  }
}

// The shape of a parameter that is a general delegate, or null.
template <class T>
const std::type_info* ShapeNeededBy() {
  if constexpr (requires { typename Convert<T>::Signature; }) return &ShapeId<typename Convert<T>::Signature>();
  return nullptr;
}

template <class Target, class Result, class... Parameters>
struct Signature {
  static Value Thunk(const HostFunction& function, const Values& arguments) {
    return Apply<Target, Result, Parameters...>(function.TargetAs<Target>(), arguments,
                                                std::index_sequence_for<Parameters...>());
  }

  static HostFunction Bind(Target target, HostApi* api) {
    if (api) api->NeedShapes({ShapeNeededBy<std::remove_cvref_t<Parameters>>()...});
    return HostFunction::Of(&Thunk, sizeof...(Parameters), target);
  }
};

template <class Class, class Field>
Value GetField(const HostFunction& function, const Values& arguments) {
  // Whether it may be changed is for the whole to say.
  auto& object = const_cast<Class&>(Unwrap<const Class>(arguments[0]));
  return PartOf(object.*function.TargetAs<Field Class::*>(), arguments[0]);
}

template <class Class, class Field>
Value SetField(const HostFunction& function, const Values& arguments) {
  Unwrap<Class>(arguments[0]).*function.TargetAs<Field Class::*>() = FromValue<Field>(arguments[1]);
  return {};
}

// The same for a field that is known by its offset, so that one function serves the records of every type.
struct FieldPlace {
  void* In(const Value& record, bool writable) const;

  const std::type_info* type;
  std::ptrdiff_t offset;
};

template <class Field>
Value GetFieldAt(const HostFunction& function, const Values& arguments) {
  return PartOf(*static_cast<Field*>(function.TargetAs<FieldPlace>().In(arguments[0], false)), arguments[0]);
}

template <class Field>
Value SetFieldAt(const HostFunction& function, const Values& arguments) {
  *static_cast<Field*>(function.TargetAs<FieldPlace>().In(arguments[0], true)) = FromValue<Field>(arguments[1]);
  return {};
}

template <class T>
Value GetVariable(const HostFunction& function, const Values&) {
  return PartOf(function.TargetAs<T& (*)()>()(), {});
}

template <class T>
Value SetVariable(const HostFunction& function, const Values& arguments) {
  function.TargetAs<T& (*)()>()() = FromValue<T>(arguments[0]);
  return {};
}

template <class T>
inline constexpr bool kIsSignal = false;
template <class... Arguments>
inline constexpr bool kIsSignal<engine::Signal<Arguments...>> = true;

template <class T>
concept Assignable = std::is_copy_assignable_v<T> && !kIsSignal<T> && requires(Value value) {
  Convert<T>::From(value);
};

}  // namespace detail

// One function for scripts. With an api, the shapes of the callbacks that it takes are noted there.
template <class Result, class... Parameters>
HostFunction Bind(Result (*function)(Parameters...), HostApi* api = nullptr) {
  return detail::Signature<decltype(function), Result, Parameters...>::Bind(function, api);
}
template <class Result, class Class, class... Parameters>
HostFunction Bind(Result (Class::*method)(Parameters...), HostApi* api = nullptr) {
  return detail::Signature<decltype(method), Result, Class&, Parameters...>::Bind(method, api);
}
template <class Result, class Class, class... Parameters>
HostFunction Bind(Result (Class::*method)(Parameters...) const, HostApi* api = nullptr) {
  return detail::Signature<decltype(method), Result, const Class&, Parameters...>::Bind(method, api);
}
template <class Lambda>
requires std::is_class_v<Lambda> HostFunction Bind(Lambda lambda, HostApi* api = nullptr) { return Bind(+lambda, api); }

// Adds members to one type.
class Binding {
 public:
  // A static class, or a namespace. The type may exist already.
  Binding(HostApi& api, std::string_view name) : Binding(api, api.Declare(name)) {}
  Binding(HostApi& api, HostType& type) : _api(api), _type(type) {}

  template <class Target>
  Binding& Function(std::string_view name, Target target) {
    return Add(name, Bind(target, &_api));
  }

  // A function that takes its arguments as they come.
  Binding& Variadic(std::string_view name, Value (*function)(const Values&));

  // What calling the type itself does.
  template <class Target>
  Binding& Constructor(Target target) {
    return Function("New", target);
  }

  template <class Class, class T>
  Binding& Field(std::string_view name, T Class::*field) {
    HostFunction set;
    if constexpr (detail::Assignable<T>) set = HostFunction::Of(&detail::SetField<Class, T>, 2, field);
    _api.NeedShapes({detail::ShapeNeededBy<T>()});
    return Add(name, HostFunction::Of(&detail::GetField<Class, T>, 1, field), set);
  }

  // Every field that a type lists with TALVIK_FIELDS.
  template <class Record>
  Binding& Fields() {
    const Record sample{};
    sample.VisitFields(FieldBinder{*this, typeid(Record), reinterpret_cast<const char*>(&sample)});
    return *this;
  }

  // A static field: a variable, what a function refers to, or a field of that.
  template <auto& Variable>
  Binding& Static(std::string_view name) {
    if constexpr (std::is_invocable_v<decltype(Variable)>) {
      return VariableAt(name, &Variable);
    } else {
      return VariableAt(
          name, +[]() -> decltype(Variable) { return Variable; });
    }
  }
  template <auto& Holder, auto Field>
  Binding& Static(std::string_view name) {
    return VariableAt(
        name, +[]() -> auto& { return Holder().*Field; });
  }

  // Reads like a field, and cannot be assigned. The function takes the object, or nothing for a static one.
  template <class Get>
  Binding& Property(std::string_view name, Get get) {
    return Add(name, Bind(get), {});
  }

  // A component that needs the host to set it up: scripts can find one, but not add one.
  Binding& MadeByHost();

  // A scalar or a text.
  Binding& Constant(std::string_view name, Value value);

 private:
  struct FieldBinder {
    template <class T>
    void operator()(std::string_view name, const T& field) const {
      const detail::FieldPlace place{&type, reinterpret_cast<const char*>(&field) - start};
      HostFunction set;
      if constexpr (detail::Assignable<T>) set = HostFunction::Of(&detail::SetFieldAt<T>, 2, place);
      binding.AddListed(name, HostFunction::Of(&detail::GetFieldAt<T>, 1, place), set);
    }

    Binding& binding;
    const std::type_info& type;
    const char* start;
  };

  template <class T>
  Binding& VariableAt(std::string_view name, T& (*access)()) {
    HostFunction set;
    if constexpr (detail::Assignable<T>) set = HostFunction::Of(&detail::SetVariable<T>, 1, access);
    _api.NeedShapes({detail::ShapeNeededBy<T>()});
    return Add(name, HostFunction::Of(&detail::GetVariable<T>, 0, access), set);
  }

  Binding& Add(std::string_view name, const HostFunction& overload);
  Binding& Add(std::string_view name, const HostFunction& get, const HostFunction& set);
  void AddListed(std::string_view name, const HostFunction& get, const HostFunction& set);

  HostApi& _api;
  HostType& _type;
};

// A class with objects. Its base must have been bound before it.
template <class T, class Base = void>
Binding Class(HostApi& api, std::string_view name) {
  HostType& type = api.Declare(name, &typeid(T));
  if constexpr (!std::is_void_v<Base>) {
    type.base = &api.Require(typeid(Base));
    type.toBase = [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
  }
  if constexpr (EngineObject<T>) {
    type.isInstance = [](const engine::Object* object) { return dynamic_cast<const T*>(object) != nullptr; };
  }
  if constexpr (std::is_base_of_v<engine::Component, T> && std::is_default_constructible_v<T>) {
    type.componentType = &engine::kComponentType<T>;
  }
  return {api, type};
}

// The constructor of a class that needs no arguments.
template <class T>
std::shared_ptr<T> New() {
  return std::make_shared<T>();
}

// Constants for the numbers 0, 1, 2 and so on, by their names, which are separated by spaces.
void Numbers(HostApi& api, std::string_view name, std::string_view names);

// The same for an enumeration. Where the host takes one, any other number is refused.
template <class T>
void Enumeration(HostApi& api, std::string_view name, std::string_view names) {
  api.Declare(name, &typeid(T));
  Numbers(api, name, names);
}

// An event with those arguments. Its listeners are of the given delegate type.
template <class Listener, class... Arguments>
void Event(HostApi& api, std::string_view name) {
  using Signal = engine::Signal<Arguments...>;
  Class<Signal>(api, name)
      .Constructor(&New<Signal>)
      .Function("Connect", [](Signal& signal, engine::Owner owner, Listener call) { signal.Connect(owner, call); })
      .Function("Replace", [](Signal& signal, engine::Owner owner, Listener call) { signal.Replace(owner, call); })
      .Function("Disconnect", &Signal::Disconnect)
      .Function("Clear", &Signal::Clear)
      .Function("Emit", &Signal::Emit);
}

// A field that holds one callback with its owner.
template <class... Arguments>
void CallbackSlot(HostApi& api, std::string_view name) {
  using Slot = engine::Callback<Arguments...>;
  Class<Slot>(api, name).Function("Set", [](Slot& slot, engine::Owner owner, typename Slot::Function call) {
    slot = {owner, call};
  });
}

}  // namespace ScriptBridge
