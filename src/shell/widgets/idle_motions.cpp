/*
 * Idle motions that run without end, made in two ways. Floating and PunchScale start looping
 * tweens once and leave the rest to them, while Rolling and Shrink take a step each frame, scaled
 * by its seconds so that the speed does not depend on the frame rate.
 */
#include "shell/widgets/idle_motions.h"

#include "engine/core/random.h"
#include "engine/tween/motions.h"

namespace {

using engine::Tween;
using engine::Vec3;

constexpr int kExtraDistanceLimit = 10;
constexpr float kMostExtraSeconds = 2;
constexpr Vec3 kPulse{0.1f, 0.1f, 0.1f};
constexpr float kRollStepsPerSecond = 100;
constexpr float kFadeStepsPerSecond = 50;

}  // namespace

void Floating::Expose(engine::Fields& fields) {
  fields("x", x);
  fields("y", y);
  fields("z", z);
  fields("gap", gap);
  fields("time", time);
}

void Floating::OnStart() {
  const auto distance = static_cast<float>(gap + engine::Random::Range(0, kExtraDistanceLimit));
  const float seconds = time + engine::Random::Range(0.f, kMostExtraSeconds);
  const bool drifts[] = {x, y, z};
  for (int axis = 0; axis < Vec3::length(); ++axis) {
    if (!drifts[axis]) continue;
    // The end is fixed here, from where the node stands at its start; each axis gets a tween of
    // its own and leaves the other two alone.
    const float end = GetNode().LocalPosition()[axis] + distance;
    _tweens.emplace_back(engine::MoveLocal(GetNode(), static_cast<engine::Axis>(axis), end, seconds)
                             .SetLoops(Tween::kEndless, engine::LoopMode::Yoyo)
                             .SetEase(engine::Ease::InOutSine));
  }
}

void PunchScale::OnCreate() {
  engine::PunchScale(GetNode(), kPulse, speed).SetLoops(Tween::kEndless).SetEase(engine::Ease::Linear);
}

void Rolling::Expose(engine::Fields& fields) {
  fields("perAngle", perAngle);
  fields("x", x);
  fields("y", y);
  fields("z", z);
}

void Rolling::LateUpdate(float seconds) {
  // A perAngle of 0.5 over a frame of 0.02 seconds turns by 1 degree.
  const engine::Quat turn = engine::FromEuler(Vec3(x, y, z) * (perAngle * kRollStepsPerSecond * seconds));
  GetNode().SetLocalRotation(glm::normalize(GetNode().LocalRotation() * turn));
}

void Shrink::Expose(engine::Fields& fields) {
  fields("perUpdateAlpha", perUpdateAlpha);
  fields("revert", revert);
}

void Shrink::Update(float seconds) {
  if (!_img) return;
  float& alpha = _img->color.a;
  // The step may carry alpha a little past a limit; the next frame then turns it round. At 0.01 a
  // step, one way takes 2 seconds.
  if (alpha >= 1) revert = true;
  if (alpha <= 0) revert = false;
  alpha += (revert ? -perUpdateAlpha : perUpdateAlpha) * kFadeStepsPerSecond * seconds;
}
