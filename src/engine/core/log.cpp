/*
 * Sends each line to the current sink, or to standard error, under one lock that also covers
 * changing the sink.
 */
#include "engine/core/log.h"

#include <array>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// Recursive, so that a sink may itself log on the same thread without hanging.
std::recursive_mutex sinkMutex;
LogSink currentSink;

}  // namespace

void LogLine(LogLevel level, std::string_view line) {
  const std::lock_guard lock(sinkMutex);
  if (currentSink) {
    currentSink(level, line);
  } else {
    PrintLogLine(level, line);
  }
}

void SetLogSink(LogSink sink) {
  const std::lock_guard lock(sinkMutex);
  currentSink = std::move(sink);
}

void PrintLogLine(LogLevel level, std::string_view line) {
  // In the order of LogLevel, whose value is the index.
  constexpr std::array kNames{"info", "warning", "error", "exception"};
  std::fprintf(stderr, "[%s] %.*s\n", kNames[static_cast<int>(level)], static_cast<int>(line.size()), line.data());
}

}  // namespace engine
