#pragma once

#include <string>

#include <fmt/core.h>

#include "engine/core/log.h"

// The game's logging, with one switch in front of the engine's log. Values are anything that fmt can write.
namespace Log {

inline bool show = true;

namespace detail {

template <class... Values>
void Lines(engine::LogLevel level, const Values&... values) {
  if (show) (engine::LogLine(level, fmt::format("{}", values)), ...);
}

template <class Value, class... Extras>
void WithExtras(engine::LogLevel level, const Value& value, const Extras&... extras) {
  Lines(level, value);
  if constexpr (sizeof...(extras) > 0) {
    std::string joined;
    const char* separator = "";
    ((joined += fmt::format("{}{}", separator, extras), separator = ", "), ...);
    Lines(level, joined);
  }
}

}  // namespace detail

// One line for each value.
void Errors(const auto&... values) { detail::Lines(engine::LogLevel::Error, values...); }
void Warnings(const auto&... values) { detail::Lines(engine::LogLevel::Warning, values...); }
void Debugs(const auto&... values) { detail::Lines(engine::LogLevel::Info, values...); }

// One line for the value, and one more for all the extras together.
void Error(const auto& value, const auto&... extras) { detail::WithExtras(engine::LogLevel::Error, value, extras...); }
void Warning(const auto& value, const auto&... extras) {
  detail::WithExtras(engine::LogLevel::Warning, value, extras...);
}
void Debug(const auto& value, const auto&... extras) { detail::WithExtras(engine::LogLevel::Info, value, extras...); }

}  // namespace Log
