/*
 * Drives a bare engine frame by frame on a clock that moves only when a test moves it, and keeps
 * what the engine logs. RunFor and RunUntil go through RunFrames, which advances the clock before
 * each frame; AwaitThreads runs frames without advancing it. The log may be written from several
 * threads, so its lines are kept under a mutex.
 */
#include "support/engine_test.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/ports/entropy.h"
#include "engine/ports/http.h"
#include "engine/scene/template.h"

namespace test {

LogCapture::LogCapture() {
  // The sink holds `this`, so it has to be unset before the capture goes away.
  engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
    engine::PrintLogLine(level, line);
    const std::lock_guard lock(_mutex);
    _lines.emplace_back(level, line);
  });
}

LogCapture::~LogCapture() { engine::SetLogSink(nullptr); }

std::vector<std::string> LogCapture::Lines(engine::LogLevel level) const {
  const std::lock_guard lock(_mutex);
  std::vector<std::string> lines;
  for (const auto& [lineLevel, line] : _lines) {
    if (lineLevel == level) lines.push_back(line);
  }
  return lines;
}

int LogCapture::Count(std::string_view text) const {
  const std::lock_guard lock(_mutex);
  return static_cast<int>(
      std::ranges::count_if(_lines, [text](const auto& line) { return line.second.find(text) != std::string::npos; }));
}

std::vector<std::string> LogCapture::TakeExceptions() {
  // Lines locks the mutex itself, and a std::mutex cannot be locked twice by one thread, so this
  // comes before the lock.
  std::vector<std::string> exceptions = Lines(engine::LogLevel::Exception);
  const std::lock_guard lock(_mutex);
  std::erase_if(_lines, [](const auto& line) { return line.first == engine::LogLevel::Exception; });
  return exceptions;
}

EngineTest::EngineTest() {
  auto virtualClock = std::make_unique<engine::VirtualClock>();
  // Taken before the move. The engine owns the clock from then on, so the pointer is of no use
  // after Shutdown.
  clock = virtualClock.get();
  _engine = std::make_unique<engine::Engine>(std::move(virtualClock));
  engine::Random::Seed(1);
  engine::Provide<engine::Entropy>(std::make_unique<engine::RepeatableEntropy>(1));
}

EngineTest::~EngineTest() {
  // Ends the game first, so that exceptions logged on the way out are reported too.
  Shutdown();
  for (const std::string& exception : log.TakeExceptions()) ADD_FAILURE() << "logged exception: " << exception;
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    auto* http = engine::FindService<engine::HttpClient>();
    // A request takes real time. Waiting before the clock moves keeps the speed of the machine
    // from deciding in which frame the reply arrives.
    if (http && waitForRequests) http->WaitForRequests();
    clock->Advance(kFrameSeconds);
    _engine->RunFrame();
  }
}

// Rounds to the nearest frame: 0.25 seconds are 15 frames, 0.02 are 1, and 0.005 are none.
void EngineTest::RunFor(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
  const double end = clock->RealSeconds() + limitSeconds;
  // The condition is asked before the limit, so one that already holds runs no frame, and one that
  // the last frame fulfils still counts.
  while (!condition()) {
    if (clock->RealSeconds() >= end) return false;
    RunFrames();
  }
  return true;
}

bool EngineTest::AwaitThreads(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  // Measured in real time, since the virtual clock does not move here and would never reach a
  // limit.
  const auto giveUpAt = std::chrono::steady_clock::now() + 30s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= giveUpAt) return false;
    std::this_thread::sleep_for(1ms);
    _engine->RunFrame();
  }
  return true;
}

engine::Node& EngineTest::Build(std::string_view json, engine::Node* parent) {
  const auto prototype = engine::BuildPrototype("Root", json, engine::Service<engine::AssetSource>());
  engine::Node& node = engine::Node::Instantiate(*prototype, parent);
  node.name = prototype->name;
  return node;
}

}  // namespace test
