#include <optional>

#include "engine/core/callback.h"
#include "engine/draw/screen.h"
#include "engine/tween/motions.h"
#include "shell/ui/extend.h"
#include "shell/ui/tips_manager.h"
#include "shell/ui/utils.h"

namespace {

using engine::Ease;
using engine::Node;
using engine::Vec3;
using Action = std::function<void()>;

constexpr float kMaskSeconds = 2;

// Where a panel stood before its first vertical slide.
struct RestingPlace final : engine::Component {
  std::optional<Vec3> position;
};

// Blocks input while the tween plays. When it completes, `settle` puts the panel in its final pose.
void PlayMasked(engine::Tween& tween, Node& node, Action settle, engine::Owner owner, Action onEnd) {
  const TipsNode::Handle mask = TipsManager::GetInstance().Mask(kMaskSeconds);
  tween.OnComplete(node, [settle = std::move(settle), mask, onEnd = engine::Callback<>(owner, std::move(onEnd))] {
    settle();
    mask.EndMask();
    onEnd();
  });
}

// Comes to `rest` from one offset away or, going out, leaves it the opposite way.
void Slide(engine::Owner owner, Node& node, Vec3 rest, engine::Vec2 offset, bool out, float seconds, Ease ease,
           Action onEnd) {
  const engine::Vec2 place(rest);
  if (!out) node.SetLocalPosition({place + offset, 0});
  engine::Tween& move = engine::MoveLocal(node, out ? Vec3(place - offset, 0) : rest, seconds).SetEase(ease);
  const auto settle = [&node, rest] { node.SetLocalPosition(rest); };
  PlayMasked(move, node, settle, owner, std::move(onEnd));
}

}  // namespace

void Utils::UIAnimation(engine::Owner owner, Node& node, float seconds, bool back, Action onEnd) {
  Slide(owner, node, node.LocalPosition(), {engine::Screen::Width(), 0}, back, seconds, Ease::InFlash,
        std::move(onEnd));
}

void Extend::UIAnimation_Move(engine::Owner owner, Node& node, float seconds, bool fade, Action onEnd) {
  std::optional<Vec3>& rest = node.GetOrAdd<RestingPlace>().position;
  if (!rest) rest = node.LocalPosition();
  Slide(owner, node, *rest, {0, engine::Screen::Height()}, fade, seconds, Ease::InOutExpo, std::move(onEnd));
}

void Extend::UIAnimation_Rotate(engine::Owner owner, Node& node, float seconds, bool fade, Action onEnd) {
  const engine::Quat edgeOn = engine::FromEuler({0, 90, 0});
  const engine::Quat pose = fade ? edgeOn : engine::kNoRotation;
  node.SetRotation(fade ? engine::kNoRotation : edgeOn);
  const auto settle = [&node, pose] { node.SetRotation(pose); };
  PlayMasked(engine::RotateLocal(node, pose, seconds).SetEase(Ease::InOutExpo), node, settle, owner, std::move(onEnd));
}
