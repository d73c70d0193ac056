/*
 * Turns typed values into text and back for the protected settings store. The header's templates
 * choose the conversion, and the functions here do the converting and pass keys and text on to the
 * store. Reading never reports text that doesn't fit the type, but yields a default value instead.
 */
#include "foundation/player_cache.h"

#include "engine/core/service.h"
#include "engine/core/utf8.h"
#include "engine/ports/settings_store.h"
#include "foundation/utils/parse.h"

namespace PlayerCache {
namespace {

engine::SettingsStore& Store() { return engine::Service<engine::Settings>().Protected(); }

}  // namespace

bool HasKey(std::string_view key) { return Store().HasKey(key); }

void RemoveKey(std::string_view key) { Store().DeleteKey(key); }

std::string SetAside(std::string_view key) { return Store().SetAside(key); }

namespace detail {

void Write(std::string_view key, std::string_view text) { Store().SetText(key, text); }

std::optional<std::string> Read(std::string_view key) { return Store().GetText(key); }

template <Scalar T>
std::string ToText(T value) {
  if constexpr (std::same_as<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::same_as<T, char32_t>) {
    return engine::EncodeUtf8({&value, 1});
  } else if constexpr (std::same_as<T, float>) {
    // Widening is exact, so the float survives the round trip; 0.1f is written as
    // 0.10000000149011612.
    return ToText<double>(value);
  } else {
    return fmt::format("{}", value);
  }
}

template <Scalar T>
T FromText(std::string_view text) {
  if constexpr (std::same_as<T, bool>) {
    // Case and surrounding blanks don't matter, and any text other than "true" reads as false.
    return engine::ToLowerAscii(engine::Trimmed(text)) == "true";
  } else if constexpr (std::same_as<T, char32_t>) {
    const std::u32string characters = engine::DecodeUtf8(text);
    // Empty text and text of several characters both give U+0000.
    return characters.size() == 1 ? characters.front() : U'\0';
  } else if constexpr (std::same_as<T, float>) {
    return static_cast<float>(FromText<double>(text));
  } else {
    return UtilsExtend::TryParse<T>(text).value_or(0);
  }
}

// The header only declares these templates, so a type added to Scalar needs a line in both lists,
// or its callers fail to link.
template std::string ToText(std::int32_t);
template std::string ToText(std::uint32_t);
template std::string ToText(std::int64_t);
template std::string ToText(std::uint64_t);
template std::string ToText(float);
template std::string ToText(double);
template std::string ToText(char32_t);
template std::string ToText(bool);

template std::int32_t FromText(std::string_view);
template std::uint32_t FromText(std::string_view);
template std::int64_t FromText(std::string_view);
template std::uint64_t FromText(std::string_view);
template float FromText(std::string_view);
template double FromText(std::string_view);
template char32_t FromText(std::string_view);
template bool FromText(std::string_view);

}  // namespace detail
}  // namespace PlayerCache
