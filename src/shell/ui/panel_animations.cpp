/*
 * Moves or turns a panel with a tween while an invisible mask holds back input. Slide and Turn
 * build the tween and the final pose and pass both to PlayMasked, which takes the mask and
 * finishes up on completion. RestingPlace keeps its answer in a component on the node, so it has
 * to be asked before the first slide moves the panel.
 */
#include "shell/ui/panel_animations.h"

#include <optional>

#include "engine/core/callback.h"
#include "engine/tween/motions.h"
#include "shell/ui/tips_manager.h"

namespace PanelAnimations {
namespace {

using engine::Node;
using engine::Vec3;
using Action = std::function<void()>;

// The longest a mask stands, so input comes back even if the tween never completes.
constexpr float kMaskSeconds = 2;

// Where a panel stood before its first vertical slide.
struct FirstPlace final : engine::Component {
  std::optional<Vec3> position;
};

// Blocks input while the tween plays. When it completes, `settle` puts the panel in its final pose.
void PlayMasked(engine::Tween& tween, Node& node, Action settle, engine::Owner owner, Action onEnd) {
  const TipsNode::Handle mask = TipsManager::GetInstance().Mask(kMaskSeconds);
  // `onEnd` comes last, so it finds the panel in its final pose and the mask's window already free
  // for another popup.
  tween.OnComplete(node, [settle = std::move(settle), mask, onEnd = engine::Callback<>(owner, std::move(onEnd))] {
    settle();
    mask.EndMask();
    onEnd();
  });
}

}  // namespace

void Slide(engine::Owner owner, Node& node, Vec3 rest, engine::Vec2 offset, bool out, float seconds, engine::Ease ease,
           Action onEnd) {
  const engine::Vec2 place(rest);
  if (!out) node.SetLocalPosition({place + offset, 0});
  // With `rest` at y 0 and an offset of 800, coming in runs from 800 to 0. Going out runs from 0
  // to -800, and `settle` then puts the panel back at 0.
  engine::Tween& move = engine::MoveLocal(node, out ? Vec3(place - offset, 0) : rest, seconds).SetEase(ease);
  const auto settle = [&node, rest] { node.SetLocalPosition(rest); };
  PlayMasked(move, node, settle, owner, std::move(onEnd));
}

void Turn(engine::Owner owner, Node& node, engine::Quat from, engine::Quat to, float seconds, engine::Ease ease,
          Action onEnd) {
  node.SetRotation(from);
  const auto settle = [&node, to] { node.SetRotation(to); };
  PlayMasked(engine::RotateLocal(node, to, seconds).SetEase(ease), node, settle, owner, std::move(onEnd));
}

Vec3 RestingPlace(Node& node) {
  std::optional<Vec3>& rest = node.GetOrAdd<FirstPlace>().position;
  // Only the first call stores a place. A later one, made while the panel is halfway through a
  // slide, still gets the original.
  if (!rest) rest = node.LocalPosition();
  return *rest;
}

}  // namespace PanelAnimations
