#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "foundation/utils/files.h"
#include "foundation/utils/json.h"
#include "foundation/utils/parse.h"

// Values to JSON and back: numbers, enumerations, texts, optionals, shared pointers, lists, maps, and records, which
// are whatever has `VisitFields(visit(name, field))`. It brings the whole JSON library along: include it from source
// files.
namespace UtilsExtend {
namespace detail {

template <class T>
concept Record = requires(T& record) {
  record.VisitFields([](std::string_view, auto&) {});
};
template <class T>
concept Nullable = requires(T& value) {
  value.reset(), *value;
};
template <class T>
concept Map = requires {
  typename T::mapped_type;
};
template <class T>
concept List = std::ranges::range<T> && !std::convertible_to<T, std::string_view> && !std::same_as<T, Json>;

}  // namespace detail

template <class T>
Json JsonOf(const T& value) {
  if constexpr (detail::Record<T>) {
    Json members = Json::object();
    value.VisitFields([&](std::string_view name, const auto& field) { members[std::string(name)] = JsonOf(field); });
    return members;
  } else if constexpr (detail::Nullable<T>) {
    return value ? JsonOf(*value) : Json();
  } else if constexpr (detail::Map<T>) {
    Json members = Json::object();
    for (const auto& [key, item] : value) members[EncodeObject(JsonOf(key))] = JsonOf(item);
    return members;
  } else if constexpr (detail::List<T>) {
    Json items = Json::array();
    for (const auto& item : value) items.push_back(JsonOf(item));
    return items;
  } else if constexpr (std::same_as<T, float>) {
    return Parse<double>(fmt::format("{}", value));  // 0.1, not 0.10000000149.
  } else {
    return value;
  }
}

// Members that the record lacks are passed over, and fields without a member keep their default. A value of the wrong
// kind or out of range throws.
template <class T>
T FromJson(const Json& json) {
  T value{};
  if constexpr (detail::Record<T>) {
    if (!json.is_object()) throw FormatError("a JSON object was expected");
    value.VisitFields([&]<class Field>(std::string_view name, Field& field) {
      if (const auto member = json.find(name); member != json.end()) field = FromJson<Field>(*member);
    });
  } else if constexpr (detail::Nullable<T>) {
    using Inner = std::remove_cvref_t<decltype(*value)>;
    if (json.is_null()) return value;
    if constexpr (std::same_as<T, std::optional<Inner>>) {
      value = FromJson<Inner>(json);
    } else {
      value = std::make_shared<Inner>(FromJson<Inner>(json));
    }
  } else if constexpr (detail::Map<T>) {
    using Key = typename T::key_type;
    for (const auto& [name, item] : json.get_ref<const Json::object_t&>()) {
      const Json key = std::is_arithmetic_v<Key> || std::is_enum_v<Key> ? ParseJson(name) : Json(name);
      value.insert_or_assign(FromJson<Key>(key), FromJson<typename T::mapped_type>(item));
    }
  } else if constexpr (detail::List<T>) {
    for (const Json& item : json.get_ref<const Json::array_t&>()) {
      value.push_back(FromJson<typename T::value_type>(item));
    }
  } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
    if (!json.is_number()) throw FormatError("a JSON number was expected");
    value = Parse<T>(json.dump());
  } else {
    value = json.get<T>();
  }
  return value;
}

// The T in a JSON text. A failure is logged and gives T's default.
template <class T>
T DecodeJson(std::string_view json) {
  try {
    return FromJson<T>(ParseJson(json));
  } catch (const std::exception& error) {
    LogJsonFailure(error.what(), json);
    return T{};
  }
}

// The same for a file under the stream path. A missing one throws FileError.
template <class T>
T FileDecoder(std::string_view filePath) {
  return DecodeJson<T>(ReadStreamFile(filePath));
}

// A downloaded file as text, or as the T in its JSON; T's default when there is none or it is no T.
template <class T>
T GetFileData(std::string_view filePath) {
  const engine::Bytes* bytes = GetFileData(filePath);
  if (!bytes) return T{};
  if constexpr (std::same_as<T, std::string>) {
    return T(engine::AsText(*bytes));
  } else {
    return DecodeJson<T>(engine::AsText(*bytes));
  }
}

}  // namespace UtilsExtend
