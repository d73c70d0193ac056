#pragma once

#include <exception>
#include <functional>
#include <string_view>

// The engine's log. Lines go to standard error unless a sink takes them. Any thread may write.
namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

void LogLine(LogLevel level, std::string_view line);
inline void LogInfo(std::string_view line) { LogLine(LogLevel::Info, line); }
inline void LogWarning(std::string_view line) { LogLine(LogLevel::Warning, line); }
inline void LogError(std::string_view line) { LogLine(LogLevel::Error, line); }

// The sink is called for one line at a time; an empty one restores PrintLogLine.
using LogSink = std::function<void(LogLevel, std::string_view)>;
void SetLogSink(LogSink sink);
void PrintLogLine(LogLevel level, std::string_view line);

// Runs a callback of the game. What it throws is logged and goes no further.
template <class Callback>
void RunGuarded(Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    LogLine(LogLevel::Exception, error.what());
  }
}

}  // namespace engine
