#pragma once

#include <exception>
#include <string_view>

#include "engine/core/log.h"
#include "foundation/utils/json.h"

// Logging for scripts, behind a switch of its own: a list of values becomes one line of JSON.
namespace LoggerHelper {

inline bool show = true;

inline void Write(engine::LogLevel level, const UtilsExtend::Json& args) {
  if (show) engine::LogLine(level, UtilsExtend::ToJson(args));
}

inline void Error(const UtilsExtend::Json& args) { Write(engine::LogLevel::Error, args); }
inline void Warning(const UtilsExtend::Json& args) { Write(engine::LogLevel::Warning, args); }
inline void Debug(const UtilsExtend::Json& args) { Write(engine::LogLevel::Info, args); }

// The error as an exception, then where it happened.
inline void Except(const std::exception& ex, std::string_view path) {
  if (!show) return;
  engine::LogLine(engine::LogLevel::Exception, ex.what());
  engine::LogInfo(path);
}

}  // namespace LoggerHelper
