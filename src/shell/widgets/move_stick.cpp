/*
 * Turns a drag on the base into a direction and an angle. The pointer events place the knob and
 * set _draging, and Update reports on each frame while it is set, so a thumb that rests without
 * moving goes on steering.
 */
#include "shell/widgets/move_stick.h"

#include <cmath>

#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "foundation/utils/positions.h"
#include "foundation/utils/ui.h"

using engine::PointerEvent;
using engine::PointerEventType;
using engine::Vec2;

namespace {

constexpr float kFullTurn = 360;

}  // namespace

void MoveStick::FlashPosition() {
  const engine::Vec3 knob = center->LocalPosition();
  // The direction has length 1 however far out the knob is, so listeners learn where it points and
  // not how hard it is pushed.
  _direction = engine::Normalized(knob);
  if (onCircle || glm::length(Vec2(knob)) > _radius) center->SetLocalPosition(_direction * _radius);
}

void MoveStick::Expose(engine::Fields& fields) {
  fields("center", center);
  fields("onCircle", onCircle);
}

void MoveStick::OnStart() {
  engine::Node& base = GetNode();
  _worldCamera = base.FindInParents<engine::Canvas>() != nullptr;
  if (!center) center = base.Child(0);
  _radius = base.GetRect().SizeDelta().x / 2;

  UtilsExtend::OnEvent(this, base, PointerEventType::BeginDrag, [this](const PointerEvent& event) {
    _draging = true;
    onBeginDrag.Emit();
    Follow(event);
  });
  UtilsExtend::OnEvent(this, base, PointerEventType::Drag, [this](const PointerEvent& event) {
    _draging = true;
    Follow(event);
    FlashPosition();
  });
  UtilsExtend::OnEvent(this, base, PointerEventType::Up, [this](const PointerEvent&) { LetGo(); });
}

// A hidden stick never hears the release, and would go on steering when it is shown again.
void MoveStick::OnDisable() {
  if (_draging) LetGo();
}

void MoveStick::Update(float) {
  if (!_draging) return;
  dragDirection.Emit(Vec2(_direction));
  // Brings the angle into the range from 0 up to 360: -90 becomes 270, and 90 stays 90.
  onDraging.Emit(std::fmod(engine::AngleOf(center->LocalPosition()) + kFullTurn, kFullTurn));
}

// It follows the pointer that holds it, which is not the first touch when a thumb already rests on a button.
void MoveStick::Follow(const PointerEvent& event) {
  center->SetLocalPosition({UtilsExtend::ScreenPointIn(GetNode(), event.position, _worldCamera), 0});
}

void MoveStick::LetGo() {
  // Cleared first, so that a listener of onEndDrag which hides the stick does not make OnDisable
  // let go a second time.
  _draging = false;
  center->SetLocalPosition({0, 0, 0});
  onEndDrag.Emit();
}

// Expects an angle from 0 to 360, as onDraging gives it. Each of the eight steps covers 45 degrees
// around its own direction, so 50 lies under the second bound, 67.5, and gives rightUp. Above
// 337.5 no bound holds, and the first step is right again.
glm::ivec2 MoveStickExtend_::AngleSpliter(float angle) {
  constexpr glm::ivec2 kSteps[] = {{1, 0}, rightUp, {0, 1}, leftUp, {-1, 0}, leftDown, {0, -1}, rightDown};
  constexpr float kSector = kFullTurn / std::size(kSteps);
  float bound = kSector / 2;
  for (const glm::ivec2 step : kSteps) {
    if (angle <= bound) return step;
    bound += kSector;
  }
  return kSteps[0];
}
