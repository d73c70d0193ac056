#pragma once

#include "engine/core/signal.h"
#include "engine/input/handlers.h"

// The on-screen stick, on its base. The knob follows a drag as far as half the base's width and returns to the centre
// when the pointer is lifted. A template may give "center" and "onCircle".
class MoveStick final : public engine::Component {
 public:
  // In every frame of a drag: the knob's unit direction, then its angle in degrees from 0 to under 360.
  engine::Signal<engine::Vec2> dragDirection;
  engine::Signal<float> onDraging;

  engine::Signal<> onBeginDrag;
  engine::Signal<> onEndDrag;  // Also after a press that never became a drag.

  engine::Ref<engine::Node> center;  // The knob; the first child unless it is set.
  bool onCircle = false;             // Whether the knob stays on the rim even when the pointer is inside.

  float GetRadius() const { return _radius; }
  bool IsDraging() const { return _draging; }

  // Takes the direction from the knob, and keeps the knob within reach.
  void FlashPosition();

  void Expose(engine::Fields& fields) override;

 private:
  void OnStart() override;
  void OnDisable() override;
  void Update(float seconds) override;

  void Follow(const engine::PointerEvent& event);
  void LetGo();

  float _radius = 0;
  bool _draging = false;
  bool _worldCamera = false;
  engine::Vec3 _direction{0, 0, 0};
};

// Stick angles as steps on a grid.
namespace MoveStickExtend_ {

inline constexpr glm::ivec2 rightUp{1, 1};
inline constexpr glm::ivec2 leftUp{-1, 1};
inline constexpr glm::ivec2 leftDown{-1, -1};
inline constexpr glm::ivec2 rightDown{1, -1};

// The nearest of the eight directions; a bound belongs to the lower sector. Outside 0 to 360 the answer is right.
glm::ivec2 AngleSpliter(float angle);

}  // namespace MoveStickExtend_
