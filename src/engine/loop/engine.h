#pragma once

#include <memory>

#include "engine/core/clock.h"

namespace engine {

// The frame loop, and the lifetime of everything else: make one, provide the ports, load a scene, and run frames until
// the application wants to quit. There is one at a time.
class Engine {
 public:
  static constexpr float kFixedStepSeconds = 0.02f;
  static constexpr float kLongestFrameSeconds = 0.1f;
  static constexpr float kFastestScale = 100;  // Of time, which bounds the fixed steps of one frame.

  explicit Engine(std::unique_ptr<Clock> clock);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Stops, and releases every service.
  ~Engine();

  // Ends the background threads, runs the quit callbacks and destroys the scene. The services stay, so that the program
  // can see what quitting did. Once is enough: the destructor finds nothing more to stop.
  void Stop();

  // One frame, over the time that the clock has moved since the last.
  void RunFrame();

 private:
  void AdvanceTime();
  void RunFixedSteps(float seconds);

  double _lastFrameAt = 0;       // Real seconds.
  double _unsteppedSeconds = 0;  // Game time that no fixed step has covered yet.
};

}  // namespace engine
