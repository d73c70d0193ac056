#pragma once

#include <optional>
#include <string_view>

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// The engine's geometry: x runs right, y up, z away from the camera. Angles are degrees, counter-clockwise on screen.
// glm's vectors do not initialise themselves; declare them with braces.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;
inline constexpr float kDegreesPerRadian = 180 / kPi;
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// A colour with straight alpha, each part from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // "RRGGBB" or "RRGGBBAA", with or without a leading "#".
  static std::optional<Color> FromHex(std::string_view hex);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// An upright rectangle.
struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Where one space lies in another: its three axes and its origin.
struct Affine {
  Vec3 x{1, 0, 0};
  Vec3 y{0, 1, 0};
  Vec3 z{0, 0, 1};
  Vec3 origin{0, 0, 0};

  Vec3 Direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
  Vec3 Point(Vec3 p) const { return Direction(p) + origin; }
};

// The unit vector along v; zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(Vector v) {
  constexpr float kShortest = 1e-5f;
  const float length = glm::length(v);
  return length > kShortest ? v / length : Vector(0);
}

// Held between 0 and 1. What is no number, as 0 / 0 is, becomes 0.
constexpr float Clamp01(float share) { return share > 0 ? (share < 1 ? share : 1) : 0; }

// Straight from a to b, with t held between 0 and 1.
template <class Value>
Value Lerp(Value a, Value b, float t) {
  return a + (b - a) * Clamp01(t);
}

// Rotations. Euler angles apply about z, then x, then y, and read back from 0 to under 360.
Quat RotationZ(float degrees);
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
Vec2 Turned(Vec2 v, float degrees);
float AngleOf(Vec2 v);

}  // namespace engine
