#include "shell/tween/ease.h"

#include <cmath>
#include <iterator>

namespace MyTween::Ease {
namespace {

using engine::kPi;

template <int Power>
float In(float t) {
  if constexpr (Power == 1) {
    return t;
  } else {
    return t * In<Power - 1>(t);
  }
}

// The share of the way after a share of the time.
using Shape = float (*)(float);

// A curve that eases in, turned round to ease out, and the two joined in the middle.
template <Shape EaseIn>
float Out(float t) {
  return 1 - EaseIn(1 - t);
}

template <Shape EaseIn>
float Both(float t) {
  return t < 0.5f ? EaseIn(2 * t) / 2 : 1 - EaseIn(2 - 2 * t) / 2;
}

// Makes a curve exact at both ends.
template <Shape Inner>
float Pinned(float t) {
  return t == 0 || t == 1 ? t : Inner(t);
}

// Holds a curve at its end from there on.
template <Shape Inner>
float Held(float t) {
  return t >= 1 ? 1 : Inner(t);
}

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float SineWave(float t) { return (1 - std::cos(t * kPi)) / 2; }
float Expo(float t) { return t == 0 ? 0 : std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }
float Back(float t) { return t * t * (2.70158f * t - 1.70158f); }
float FarBack(float t) { return t * t * (3.594909f * t - 2.594909f); }

// The elastic curves swing half as often as the textbook ones.
float WindUp(float t) { return -std::exp2(10 * t - 10) * std::sin((3.33f * t - 3.58f) * kPi); }
float RingOut(float t) { return std::exp2(-10 * t) * std::sin((3.33f * t - 0.25f) * kPi) + 1; }
float WindAndRing(float t) {
  const float swing = std::sin((4.45f * t - 2.475f) * kPi) / 2;
  return t < 0.5f ? -std::exp2(20 * t - 10) * swing : std::exp2(10 - 20 * t) * swing + 1;
}

// A fall and three ever lower hops.
float Bounce(float t) {
  constexpr float kGravity = 7.5625f;
  if (t < 0.363636f) return kGravity * In<2>(t);
  if (t < 0.72727f) return kGravity * In<2>(t - 0.545454f) + 0.75f;
  if (t < 0.909091f) return kGravity * In<2>(t - 0.818182f) + 0.9375f;
  return kGravity * In<2>(t - 0.954545f) + 0.984375f;
}

struct NamedShape {
  std::string_view name;
  Shape shape;
};

// In the order of EaseType.
// clang-format off
constexpr NamedShape kShapes[] = {
    {"Liner", In<1>},
    {"QuadIn", In<2>},             {"QuadOut", Out<In<2>>},         {"QuadBoth", Both<In<2>>},
    {"CubicIn", In<3>},            {"CubicOut", Out<In<3>>},        {"CubicBoth", Both<In<3>>},
    {"QuartIn", In<4>},            {"QuartOut", Out<In<4>>},        {"QuartBoth", Both<In<4>>},
    {"QuintIn", In<5>},            {"QuintOut", Out<In<5>>},        {"QuintBoth", Both<In<5>>},
    {"SineIn", Pinned<Sine>},      {"SineOut", Pinned<Out<Sine>>},  {"SineBoth", SineWave},
    {"ExpoIn", Expo},              {"ExpoOut", Out<Expo>},          {"ExpoBoth", Both<Expo>},
    {"CircIn", Held<Circ>},        {"CircOut", Held<Out<Circ>>},    {"CircBoth", Held<Both<Circ>>},
    {"ElasticIn", Pinned<WindUp>}, {"ElasticOut", Pinned<RingOut>}, {"ElasticBoth", Pinned<WindAndRing>},
    {"BackIn", Back},              {"BackOut", Out<Back>},          {"BackBoth", Both<FarBack>},
    {"BounceOut", Bounce},         {"BounceIn", Out<Bounce>},       {"BounceBoth", Both<Out<Bounce>>},
};
// clang-format on
static_assert(std::size(kShapes) == kEaseTypeCount);

NamedShape Find(EaseType type) {
  const auto index = static_cast<std::uint32_t>(type);
  return index < std::size(kShapes) ? kShapes[index] : NamedShape{"", In<1>};
}

}  // namespace

float Smooth(float from, float to, float lerp, EaseType type) {
  const float share = Find(type).shape(lerp);
  const float value = from + (to - from) * share;
  return share != 1 && std::isfinite(value) ? value : to;
}

std::string_view NameOf(EaseType type) { return Find(type).name; }

}  // namespace MyTween::Ease

engine::Color MyTween::EasyUtil::TweenSmooth(engine::Color from, engine::Color to, float lerp, Ease::EaseType type) {
  const auto part = [&](float engine::Color::*field) { return Ease::Smooth(from.*field, to.*field, lerp, type); };
  return {part(&engine::Color::r), part(&engine::Color::g), part(&engine::Color::b), part(&engine::Color::a)};
}
