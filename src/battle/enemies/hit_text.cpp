#include "battle/enemies/hit_text.h"

#include "battle/arena.h"
#include "engine/core/random.h"
#include "engine/tween/motions.h"
#include "engine/ui/text.h"
#include "shell/resources/resource_manager.h"

namespace {

constexpr std::string_view kAddress = "enemy/HitText";

// The flight, in seconds and screen units.
constexpr float kFlightSeconds = 1;
constexpr float kRiseSeconds = 0.2f;
constexpr float kFadeSeconds = 0.1f;
constexpr float kPeak = 20;
constexpr int kScatter = 50;  // How far it may drift to either side, and sink.
constexpr float kShakeDegrees = 90;
constexpr float kLastAlpha = 0.001f;

struct ShownTexts {
  int count = 0;
};

// The eased share of a part of the flight that is done at that time.
float Share(float time, float start, float seconds) {
  return engine::Eased(engine::Ease::OutQuad, glm::clamp((time - start) / seconds, 0.f, 1.f));
}

}  // namespace

void HitText::Show(std::string_view line, engine::Node& parent, engine::Node& recycleTf) {
  if (engine::Service<ShownTexts>().count >= kMostShown) return;
  HitText& text = Arena::Take(kAddress, parent).Get<HitText>();
  text._recycleTf = recycleTf;
  text.Fly(line);
}

void HitText::ReturnToPool() {
  if (_flight) _flight->Kill();
  if (_shake) _shake->Kill();
  ResourceManager::PutTransform(kAddress, GetNode(), _recycleTf.get());
}

void HitText::OnEnable() { ++engine::Service<ShownTexts>().count; }

void HitText::OnDisable() { --engine::Service<ShownTexts>().count; }

// One tween carries the drift, the rise, the fall and the fade.
void HitText::Fly(std::string_view line) {
  auto& label = GetNode().Get<engine::Text>();
  label.SetText(line);
  label.color.a = 1;

  const float sink = engine::Random::Range(0, kScatter);
  const float drift = engine::Random::Range(0, 2 * kScatter) - kScatter;
  const auto pose = [&label, sink, drift](float share) {
    const float time = share * kFlightSeconds;
    const float x = drift * Share(time, 0, kFlightSeconds);
    const float y =
        kPeak * Share(time, 0, kRiseSeconds) - sink * Share(time, kRiseSeconds, kFlightSeconds - kRiseSeconds);
    label.GetNode().SetLocalPosition({x, y, 0});
    label.color.a = engine::Mix(1.f, kLastAlpha, Share(time, kFlightSeconds - kFadeSeconds, kFadeSeconds));
  };
  _flight = engine::Animate(label, kFlightSeconds, pose).SetEase(engine::Ease::Linear).OnComplete(this, [this] {
    ReturnToPool();
  });
  _shake = engine::ShakeRotation(GetNode(), kShakeDegrees, kShakeDegrees, kRiseSeconds);
}
