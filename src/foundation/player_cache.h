#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/type_name.h"

// Typed values in the protected settings, each kept as text. Main thread only. The store's own errors,
// engine::SettingsError and engine::DamagedSetting, pass through.
namespace PlayerCache {

class UnsupportedType : public std::runtime_error {
 public:
  explicit UnsupportedType(std::string_view what) : std::runtime_error(fmt::format("Not support this type {}", what)) {}
};

// What can be stored besides text; char32_t is a single character.
template <class T>
concept Scalar = std::same_as<T, std::int32_t> || std::same_as<T, std::uint32_t> || std::same_as<T, std::int64_t> ||
    std::same_as<T, std::uint64_t> || std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, char32_t> ||
    std::same_as<T, bool>;

namespace detail {
void Write(std::string_view key, std::string_view text);
std::optional<std::string> Read(std::string_view key);
template <Scalar T>
std::string ToText(T value);
template <Scalar T>
T FromText(std::string_view text);
}  // namespace detail

bool HasKey(std::string_view key);
void RemoveKey(std::string_view key);

// Moves a value that cannot be read out of the way, unchanged, and returns the key that it has now.
std::string SetAside(std::string_view key);

// Replaces the value under the key. A missing text, and any other type, throws UnsupportedType.
template <class T>
void StoreInSettings(std::string_view key, const T& value) {
  if constexpr (Scalar<T>) {
    detail::Write(key, detail::ToText(value));
  } else if constexpr (std::convertible_to<const T&, std::string_view>) {
    detail::Write(key, value);
  } else if constexpr (std::same_as<T, std::optional<std::string>>) {
    if (!value) throw UnsupportedType("");
    detail::Write(key, *value);
  } else if constexpr (fmt::is_formattable<T>::value) {
    throw UnsupportedType(fmt::format("{}", value));
  } else {
    throw UnsupportedType(engine::TypeName(typeid(T)));
  }
}

// The value under the key; T's default when there is none or its text is no T. Ask for an optional string to tell a
// missing text from an empty one.
template <class T>
T RestoreFromSettings(std::string_view key) {
  const std::optional<std::string> text = detail::Read(key);
  if (!text) return T{};
  if constexpr (Scalar<T>) {
    return detail::FromText<T>(*text);
  } else if constexpr (std::same_as<T, std::string> || std::same_as<T, std::optional<std::string>>) {
    return *text;
  } else {
    throw UnsupportedType(engine::TypeName(typeid(T)));
  }
}

}  // namespace PlayerCache
