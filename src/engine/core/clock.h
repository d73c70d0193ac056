#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

// The port that all time comes from. Any thread may read it.
class Clock {
 public:
  virtual ~Clock() = default;

  // Seconds since the game started. Never goes back, and knows no pause.
  virtual double RealSeconds() const = 0;

  // Milliseconds since 1970 in UTC, by the device's calendar clock, which the user may set.
  virtual std::int64_t UnixMilliseconds() const = 0;

  // How far local time is ahead of UTC at that moment.
  virtual int UtcOffsetSeconds(std::int64_t unixSeconds) const = 0;
};

// A clock that moves only when it is told to, for runs that must come out the same every time.
class VirtualClock final : public Clock {
 public:
  // Noon UTC on 15 January 2025.
  static constexpr std::int64_t kStartUnixMilliseconds = 1'736'942'400'000;

  double RealSeconds() const override { return _seconds; }
  std::int64_t UnixMilliseconds() const override { return _unixAtStart + ElapsedMilliseconds(); }
  int UtcOffsetSeconds(std::int64_t) const override { return _utcOffsetSeconds; }

  void Advance(double seconds) { _seconds += seconds; }

  // Sets the calendar clock and the time zone; real time is not touched.
  void SetUnixMilliseconds(std::int64_t now) { _unixAtStart = now - ElapsedMilliseconds(); }
  void SetUtcOffsetSeconds(int seconds) { _utcOffsetSeconds = seconds; }

 private:
  std::int64_t ElapsedMilliseconds() const { return static_cast<std::int64_t>(_seconds * 1000 + 0.5); }

  std::atomic<double> _seconds = 0;
  std::atomic<std::int64_t> _unixAtStart = kStartUnixMilliseconds;
  std::atomic<int> _utcOffsetSeconds = 0;
};

}  // namespace engine
