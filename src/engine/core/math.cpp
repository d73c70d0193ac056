/*
 * Parses hex colours and converts between Euler angles, quaternions and plane angles. FromEuler
 * and ToEuler must keep to the same order of turns.
 */
#include "engine/core/math.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// The axis must have length 1. A quaternion holds half the angle.
Quat RotationAbout(Vec3 axis, float degrees) {
  const float half = degrees * kRadiansPerDegree / 2;
  return {std::cos(half), axis * std::sin(half)};
}

// Adding 360 first lifts negative angles, as fmod keeps the sign: -90 becomes 270.
float PositiveDegrees(float radians) { return std::fmod(radians * kDegreesPerRadian + 360, 360.f); }

}  // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
  if (hex.starts_with('#')) hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = hex.data() + hex.size();
  // Parsing stops at the first character that is no hex digit, so anything short of the end is
  // refused.
  if (std::from_chars(hex.data(), end, bits, 16).ptr != end) return std::nullopt;
  // Six digits get an opaque alpha: FF8000 becomes FF8000FF.
  if (hex.size() == 6) bits = bits << 8 | 0xFF;
  const auto part = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return Color{part(24), part(16), part(8), part(0)};
}

Quat RotationZ(float degrees) { return RotationAbout({0, 0, 1}, degrees); }

Quat FromEuler(Vec3 degrees) {
  // The rightmost factor turns first.
  return RotationAbout({0, 1, 0}, degrees.y) * RotationAbout({1, 0, 0}, degrees.x) * RotationZ(degrees.z);
}

Vec3 ToEuler(Quat rotation) {
  const Vec3 right = rotation * Vec3(1, 0, 0);
  const Vec3 up = rotation * Vec3(0, 1, 0);
  const Vec3 forward = rotation * Vec3(0, 0, 1);
  // Rounding can push the value just past 1, where asin gives no number. Pitch is taken between
  // -90 and 90 before wrapping, so Euler angles (100, 0, 0) read back as about (80, 180, 180), the
  // same rotation.
  const float pitch = PositiveDegrees(std::asin(glm::clamp(-forward.y, -1.f, 1.f)));
  // Looking straight up or down, the turns about y and z are the same turn; it is given to y.
  if (std::abs(forward.y) > 0.99999f) return {pitch, PositiveDegrees(std::atan2(-right.z, right.x)), 0};
  return {pitch, PositiveDegrees(std::atan2(forward.x, forward.z)), PositiveDegrees(std::atan2(right.y, up.y))};
}

Vec2 Turned(Vec2 v, float degrees) {
  const float cos = std::cos(degrees * kRadiansPerDegree);
  const float sin = std::sin(degrees * kRadiansPerDegree);
  return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

// From -180 to 180, not wrapped as ToEuler's angles are.
float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * kDegreesPerRadian; }

}  // namespace engine
