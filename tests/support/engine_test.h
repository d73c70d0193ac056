#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/node.h"

namespace test {

// Takes the engine's log while it lives, and prints it too.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  std::vector<std::string> Lines(engine::LogLevel level) const;

  // How many lines of any level contain the text.
  int Count(std::string_view text) const;

  // Hands the logged exceptions over and forgets them.
  std::vector<std::string> TakeExceptions();

 private:
  mutable std::mutex _mutex;
  std::vector<std::pair<engine::LogLevel, std::string>> _lines;
};

// A bare engine on a virtual clock, with a fixed seed for its draws and its ids. A logged exception that the test has
// not taken fails it.
class EngineTest : public ::testing::Test {
 protected:
  static constexpr double kFrameSeconds = 1.0 / 60;

  EngineTest();
  ~EngineTest() override;

  void RunFrames(int count = 1);
  void RunFor(double seconds);

  // Runs frames until the condition holds. False when it still does not after so much virtual time.
  bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 60);

  // Runs frames while the clock stands still, until another thread makes the condition hold. False if none does.
  bool AwaitThreads(const std::function<bool()>& condition);

  // Puts the nodes that a template's JSON describes into the scene, under the root's own name.
  engine::Node& Build(std::string_view json, engine::Node* parent = nullptr);

  // Ends the game, as quitting does.
  void Shutdown() { _engine.reset(); }

  LogCapture log;
  engine::VirtualClock* clock;

  // Whether the clock stands still while a web request is in flight.
  bool waitForRequests = true;

 private:
  std::unique_ptr<engine::Engine> _engine;
};

}  // namespace test
