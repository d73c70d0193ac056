#pragma once

#include <array>
#include <concepts>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/bytes.h"
#include "hotupdate/script/runtime/adaptor.h"
#include "hotupdate/script/runtime/errors.h"
#include "hotupdate/script/runtime/host_api.h"

// Between values and C++ types: `ToValue(x)` and `FromValue<T>(value)`. Scalars, texts, lists and maps are copied. Any
// other class is a host object: one of the engine's is held by a checked handle, and the rest are owned by the script.
// An empty pointer, handle or optional is nil. What does not fit throws InvalidCastError, and an object that is gone
// engine::MissingObject.
//
// These templates are instantiated for hundreds of bindings, so they leave the work to the functions of `detail`.
namespace ScriptBridge {

template <class T>
concept EngineObject = std::is_base_of_v<engine::Object, T>;

namespace detail {

std::int64_t IntegerWithin(const Value& value, std::int64_t min, std::int64_t max);
void RequireEnumerator(const Value& value, const std::type_info& enumeration);
engine::ByteView BytesOf(const Value& value);

HostObject Describe(const std::type_info& type, const void* pointer);
HostObject Describe(const engine::Object& object);
Value OfObject(const engine::Object* object);
Value Owned(const std::type_info& type, std::shared_ptr<void> object);
Value Borrowed(const std::type_info& type, const void* pointer, bool readOnly, const Value& whole);

// The host side of a value, which is alive: as the engine's object, as the type itself or one derived from it, or as
// an adapter. The first and last may still turn out to be of another type.
struct Found {
  engine::Object* object = nullptr;
  void* pointer = nullptr;
  ScriptAdapter* adapter = nullptr;
};
Found Find(const Value& value, const std::type_info& type, bool writable);
[[noreturn]] void RefuseAs(const Value& value, const std::type_info& type);

// Keeps the host side of a value alive, and the value too.
std::shared_ptr<void> KeeperOf(const Value& value);

// A new record of the type with the fields of a plain table; any other value as it is.
Value RecordFrom(const Value& value, const std::type_info& type);

// A key of a map of numbers. JSON has only texts for keys.
Value NumericKey(const Value& key);

engine::Owner OwnerOf(const Value& value);

}  // namespace detail

// The host object in a value, or null when it is of another type.
template <class T>
T* TryUnwrap(const Value& value) {
  const detail::Found found = detail::Find(value, typeid(T), !std::is_const_v<T>);
  if constexpr (EngineObject<T>) {
    return dynamic_cast<T*>(found.object);
  } else {
    return found.pointer ? static_cast<T*>(found.pointer) : dynamic_cast<T*>(found.adapter);
  }
}

template <class T>
T& Unwrap(const Value& value) {
  T* object = TryUnwrap<T>(value);
  if (!object) detail::RefuseAs(value, typeid(T));
  return *object;
}

// A part of another host object, which lives and dies with it. Without a whole, it must last as long as the engine.
template <class T>
Value Borrow(T& part, const Value& whole) {
  return detail::Borrowed(typeid(T), &part, std::is_const_v<T>, whole);
}

// Lets a script work on an object of the host for the length of a call. Should it keep the object, it reads as gone.
class Loan {
 public:
  template <class T>
  explicit Loan(T& lent) : Loan(detail::Describe(typeid(T), &lent)) {}

  operator const Value&() const { return _lent; }

 private:
  explicit Loan(HostObject&& lent);

  engine::Object _term;
  Value _lent;
};

// Specialise this for a type that is to be anything but a host object.
template <class T>
struct Convert {
  static constexpr bool kIsHostClass = true;

  static const T& From(const Value& value) { return Unwrap<const T>(value); }
  static Value To(T object) { return detail::Owned(typeid(T), std::make_shared<T>(std::move(object))); }
};

template <class T>
concept HostClass = Convert<std::remove_cv_t<T>>::kIsHostClass;

// A view or a reference that comes out of it is good as long as the value is.
template <class Parameter>
decltype(auto) FromValue(const Value& value) {
  using Referred = std::remove_reference_t<Parameter>;
  if constexpr (std::is_lvalue_reference_v<Parameter> && (!std::is_const_v<Referred> || HostClass<Referred>)) {
    return Unwrap<Referred>(value);
  } else {
    return Convert<std::remove_cv_t<Referred>>::From(value);
  }
}

// The same, but nil gives the default of the type.
template <class T>
T OrDefault(const Value& value) {
  return value.IsNil() ? T() : T(FromValue<T>(value));
}

template <class T>
Value ToValue(T&& object) {
  if constexpr (EngineObject<std::remove_cvref_t<T>>) {
    return detail::OfObject(&object);
  } else {
    return Convert<std::decay_t<T>>::To(std::forward<T>(object));
  }
}

template <class... T>
Values ToValues(T&&... objects) {
  Values values;
  (values.push_back(ToValue(std::forward<T>(objects))), ...);
  return values;
}

template <>
struct Convert<Value> {
  static const Value& From(const Value& value) { return value; }
  static Value To(Value value) { return value; }
};

template <>
struct Convert<Loan> {
  static Value To(const Loan& loan) { return loan; }
};

template <class T>
requires std::same_as<T, std::nullptr_t> || std::same_as<T, std::monostate>
struct Convert<T> {
  static T From(const Value& value) {
    if (!value.IsNil()) value.Refuse("nil");
    return {};
  }
  static Value To(T) { return {}; }
};

template <>
struct Convert<bool> {
  static bool From(const Value& value) { return value.AsBool(); }
  static Value To(bool flag) { return flag; }
};

// An unsigned number of 64 bits keeps its bits, as the language's own operators treat it.
template <std::integral T>
struct Convert<T> {
  static T From(const Value& value) {
    using Limits = std::numeric_limits<std::conditional_t<sizeof(T) == sizeof(std::int64_t), std::int64_t, T>>;
    return static_cast<T>(detail::IntegerWithin(value, Limits::min(), Limits::max()));
  }
  static Value To(T number) { return static_cast<std::int64_t>(number); }
};

template <std::floating_point T>
struct Convert<T> {
  static T From(const Value& value) { return static_cast<T>(value.AsNumber()); }
  static Value To(T number) { return static_cast<double>(number); }
};

template <class T>
requires std::is_enum_v<T>
struct Convert<T> {
  static T From(const Value& value) {
    detail::RequireEnumerator(value, typeid(T));
    return static_cast<T>(Convert<std::underlying_type_t<T>>::From(value));
  }
  static Value To(T choice) { return static_cast<std::int64_t>(choice); }
};

template <class T>
requires std::same_as<T, std::string> || std::same_as<T, std::string_view>
struct Convert<T> {
  static const std::string& From(const Value& value) { return value.AsText(); }
  static Value To(std::string_view text) { return std::string(text); }
};

template <>
struct Convert<const char*> {
  static Value To(const char* text) { return text; }
};

// Bytes reach scripts as an object that can be changed in place. A string will do in the other direction.
template <class T>
requires std::same_as<T, engine::Bytes> || std::same_as<T, engine::ByteView>
struct BytesConvert {
  static T From(const Value& value) {
    const engine::ByteView bytes = detail::BytesOf(value);
    return T(bytes.begin(), bytes.end());
  }
  static Value To(engine::ByteView bytes) {
    return detail::Owned(typeid(engine::Bytes), std::make_shared<engine::Bytes>(bytes.begin(), bytes.end()));
  }
};
template <>
struct Convert<engine::Bytes> : BytesConvert<engine::Bytes> {};
template <>
struct Convert<engine::ByteView> : BytesConvert<engine::ByteView> {};

template <>
struct Convert<ScriptObject> {
  static ScriptObject From(const Value& value) { return ScriptObject(value); }
  static Value To(const ScriptObject& object) { return object; }
};

template <>
struct Convert<Type> {
  static Type From(const Value& value) { return value.AsType(); }
  static Value To(Type type);
};

template <class T>
struct Convert<std::optional<T>> {
  static std::optional<T> From(const Value& value) {
    return value.IsNil() ? std::nullopt : std::optional<T>(FromValue<T>(value));
  }
  static Value To(const std::optional<T>& maybe) { return maybe ? ToValue(*maybe) : Value(); }
};

// The first alternative that fits.
template <class... T>
struct Convert<std::variant<T...>> {
  static std::variant<T...> From(const Value& value) { return FirstOf<T...>(value); }
  static Value To(const std::variant<T...>& choice) {
    return std::visit([](const auto& held) { return ToValue(held); }, choice);
  }

 private:
  template <class First, class... Others>
  static std::variant<T...> FirstOf(const Value& value) {
    try {
      return std::variant<T...>(std::in_place_type<First>, FromValue<First>(value));
    } catch (const InvalidCastError&) {
      if constexpr (sizeof...(Others) > 0) return FirstOf<Others...>(value);
      throw;
    }
  }
};

// A pointer to anything but one of the engine's objects is taken for a constant, such as a row of a table.
template <class T>
struct Convert<T*> {
  static T* From(const Value& value) { return value.IsNil() ? nullptr : &Unwrap<T>(value); }
  static Value To(T* object) {
    if constexpr (EngineObject<T>) {
      return detail::OfObject(object);
    } else {
      return object ? Borrow(*object, {}) : Value();
    }
  }
};

template <class T>
struct Convert<engine::Ref<T>> {
  static engine::Ref<T> From(const Value& value) { return Convert<T*>::From(value); }
  static Value To(engine::Ref<T> object) { return detail::OfObject(object.get()); }
};

// The owner of a deferred call: one of the engine's objects, or a behaviour. For anything else, the domain owns it.
template <>
struct Convert<engine::Owner> {
  static engine::Owner From(const Value& value) { return detail::OwnerOf(value); }
  static Value To(engine::Owner owner) { return detail::OfObject(owner.get()); }
};

template <class T>
struct SharedConvert {
  static std::shared_ptr<T> From(const Value& value) {
    if (value.IsNil()) return nullptr;
    const Value source = detail::RecordFrom(value, typeid(T));
    T& object = Unwrap<T>(source);
    return {detail::KeeperOf(source), &object};
  }
  static Value To(const std::shared_ptr<T>& object) {
    if (!object) return {};
    auto* changeable = const_cast<std::remove_const_t<T>*>(object.get());
    if constexpr (std::is_polymorphic_v<T>) {
      if (const auto* adapter = dynamic_cast<const ScriptAdapter*>(changeable)) return adapter->ScriptInstance();
      if (TheHostApi().Find(typeid(*changeable))) {
        return detail::Owned(typeid(*changeable), {object, dynamic_cast<void*>(changeable)});
      }
    }
    return detail::Owned(typeid(T), {object, changeable});
  }
};
template <class T>
struct Convert<std::shared_ptr<T>> : SharedConvert<T> {};

template <class Range>
Value ListOf(const Range& range) {
  Table list;
  for (const auto& element : range) list.items.push_back(ToValue(element));
  return Value(std::move(list));
}

// Nil reads as the empty list.
template <class T>
struct Convert<std::vector<T>> {
  static std::vector<T> From(const Value& value) {
    std::vector<T> list;
    if (value.IsNil()) return list;
    for (const Value& item : value.Items()) list.push_back(FromValue<T>(item));
    return list;
  }
  static Value To(const std::vector<T>& list) { return ListOf(list); }
};

template <class T>
struct Convert<std::span<const T>> : Convert<std::vector<T>> {
  static Value To(std::span<const T> list) { return ListOf(list); }
};

template <class T, std::size_t Size>
struct Convert<std::array<T, Size>> {
  static Value To(const std::array<T, Size>& list) {
    if constexpr (std::same_as<T, std::uint8_t>) return Convert<engine::Bytes>::To(list);
    return ListOf(list);
  }
};

template <class Map>
requires requires { typename Map::mapped_type; }
struct Convert<Map> {
  static Map From(const Value& value) {
    Map map;
    if (value.IsNil()) return map;
    for (const auto& [key, mapped] : value.AllEntries()) {
      using Key = typename Map::key_type;
      map.emplace(FromValue<Key>(std::is_integral_v<Key> || std::is_enum_v<Key> ? detail::NumericKey(key) : key),
                  FromValue<typename Map::mapped_type>(mapped));
    }
    return map;
  }
  static Value To(const Map& map) {
    Table table;
    for (const auto& [key, mapped] : map) table.entries.emplace_back(ToValue(key), ToValue(mapped));
    return Value(std::move(table));
  }
};

// A pair is {Key = ..., Value = ...}.
template <class First, class Second>
struct Convert<std::pair<First, Second>> {
  static std::pair<First, Second> From(const Value& value) {
    return {FromValue<First>(value.Get("Key")), FromValue<Second>(value.Get("Value"))};
  }
  static Value To(const std::pair<First, Second>& pair) {
    return Value(Table{.entries = {{"Key", ToValue(pair.first)}, {"Value", ToValue(pair.second)}}});
  }
};

// A tuple is the several results of a function.
template <class... T>
struct Convert<std::tuple<T...>> {
  static Value To(const std::tuple<T...>& results) {
    return Value(Table{.items = std::apply(ToValues<const T&...>, results), .spread = true});
  }
};

}  // namespace ScriptBridge
