#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/math.h"

// The easing curves of the scripts' own tween engine. The fraction is not held between 0 and 1. Where a curve has no
// finite value, and past the end of a circular one, the result is the end value.
namespace MyTween::Ease {

// clang-format off
enum class EaseType : std::int32_t {
  Liner,
  QuadIn, QuadOut, QuadBoth,
  CubicIn, CubicOut, CubicBoth,
  QuartIn, QuartOut, QuartBoth,
  QuintIn, QuintOut, QuintBoth,
  SineIn, SineOut, SineBoth,
  ExpoIn, ExpoOut, ExpoBoth,
  CircIn, CircOut, CircBoth,
  ElasticIn, ElasticOut, ElasticBoth,
  BackIn, BackOut, BackBoth,
  BounceOut, BounceIn, BounceBoth,
};
// clang-format on

inline constexpr int kEaseTypeCount = 31;

// A type outside the enumeration is linear, and has no name.
float Smooth(float from, float to, float lerp, EaseType type);
std::string_view NameOf(EaseType type);

// Each curve by its name: `Ease::QuadIn(from, to, time)`.
struct Curve {
  float operator()(float from, float to, float time) const { return Smooth(from, to, time, type); }

  EaseType type;
};

inline constexpr Curve Liner{EaseType::Liner};
inline constexpr Curve QuadIn{EaseType::QuadIn}, QuadOut{EaseType::QuadOut}, QuadBoth{EaseType::QuadBoth};
inline constexpr Curve CubicIn{EaseType::CubicIn}, CubicOut{EaseType::CubicOut}, CubicBoth{EaseType::CubicBoth};
inline constexpr Curve QuartIn{EaseType::QuartIn}, QuartOut{EaseType::QuartOut}, QuartBoth{EaseType::QuartBoth};
inline constexpr Curve QuintIn{EaseType::QuintIn}, QuintOut{EaseType::QuintOut}, QuintBoth{EaseType::QuintBoth};
inline constexpr Curve SineIn{EaseType::SineIn}, SineOut{EaseType::SineOut}, SineBoth{EaseType::SineBoth};
inline constexpr Curve ExpoIn{EaseType::ExpoIn}, ExpoOut{EaseType::ExpoOut}, ExpoBoth{EaseType::ExpoBoth};
inline constexpr Curve CircIn{EaseType::CircIn}, CircOut{EaseType::CircOut}, CircBoth{EaseType::CircBoth};
inline constexpr Curve ElasticIn{EaseType::ElasticIn}, ElasticOut{EaseType::ElasticOut},
    ElasticBoth{EaseType::ElasticBoth};
inline constexpr Curve BackIn{EaseType::BackIn}, BackOut{EaseType::BackOut}, BackBoth{EaseType::BackBoth};
inline constexpr Curve BounceOut{EaseType::BounceOut}, BounceIn{EaseType::BounceIn}, BounceBoth{EaseType::BounceBoth};

}  // namespace MyTween::Ease

// Eases each number of a value by itself. So a rotation does not follow an arc, and does not stay normalised.
namespace MyTween::EasyUtil {

inline float TweenSmooth(float from, float to, float lerp, Ease::EaseType type) {
  return Ease::Smooth(from, to, lerp, type);
}

engine::Color TweenSmooth(engine::Color from, engine::Color to, float lerp, Ease::EaseType type);

// For vectors and rotations.
template <class Value>
Value TweenSmooth(Value from, Value to, float lerp, Ease::EaseType type) {
  for (int i = 0; i < Value::length(); ++i) from[i] = Ease::Smooth(from[i], to[i], lerp, type);
  return from;
}

}  // namespace MyTween::EasyUtil
