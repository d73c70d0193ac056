#include "engine/guard/detectors.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/guard/obscured_int.h"

namespace engine {
namespace {

constexpr double kStretchSeconds = 2;
constexpr int kStretchesToDetect = 5;

// Paces count as the same up to this factor, which is well above what a time service slews a clock by.
constexpr double kPaceTolerance = 1.2;

// No game is playable this much faster or slower; a clock that was set, or a device that slept, gives such figures.
constexpr double kWildestPace = 20;

double FactorBetween(double a, double b) { return std::max(a / b, b / a); }

}  // namespace

void TamperDetector::OnEnable() {
  Service<TamperAlarm>().onTampering.Connect(this, [this] { onDetected.Emit(); });
}

void TamperDetector::OnDisable() { Service<TamperAlarm>().onTampering.Disconnect(this); }

void SpeedHackDetector::OnEnable() {
  _wrongStretches = 0;
  BeginStretch();
}

void SpeedHackDetector::Update(float) {
  const Clock& clock = Service<Clock>();
  const double realSeconds = clock.RealSeconds() - _realAtStart;
  if (realSeconds < kStretchSeconds) return;
  const double calendarSeconds = static_cast<double>(clock.UnixMilliseconds() - _unixAtStart) / 1000;
  BeginStretch();
  Judge(calendarSeconds > 0 ? realSeconds / calendarSeconds : kWildestPace);
}

void SpeedHackDetector::BeginStretch() {
  _realAtStart = RealSeconds();
  _unixAtStart = Service<Clock>().UnixMilliseconds();
}

void SpeedHackDetector::Judge(double pace) {
  const double error = FactorBetween(pace, 1);
  const bool isSteady = FactorBetween(pace, std::exchange(_lastPace, pace)) <= kPaceTolerance;
  if (error <= kPaceTolerance || error >= kWildestPace) {
    _wrongStretches = 0;
    return;
  }
  _wrongStretches = isSteady ? _wrongStretches + 1 : 1;
  if (_wrongStretches == kStretchesToDetect) onDetected.Emit();
}

}  // namespace engine
