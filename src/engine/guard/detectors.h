#pragma once

#include <cstdint>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace engine {

// Reports that an obscured value was changed from outside the game.
class TamperDetector final : public Component {
 public:
  Signal<> onDetected;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Reports that real time runs faster or slower than the calendar clock. The two are compared over short stretches, and
// only the same wrong pace through several in a row counts: setting the clock or suspending the device spoils a single
// stretch, and a slow frame lengthens both times alike.
class SpeedHackDetector final : public Component {
 public:
  Signal<> onDetected;

 private:
  void OnEnable() override;
  void Update(float seconds) override;

  void BeginStretch();
  void Judge(double pace);

  double _realAtStart = 0;        // Seconds.
  std::int64_t _unixAtStart = 0;  // Milliseconds.
  double _lastPace = 1;           // Real seconds per calendar second.
  int _wrongStretches = 0;
};

}  // namespace engine
