#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "shell/tween/tween.h"

// The common tweens of MyTween. Each starts from the value that its target has at the call, takes `time` seconds a
// play, and with `realTime` ignores the time scale. One whose target is destroyed still runs out and completes.
namespace MyTween::TweenEx {

TweenState& DoLocalScale(engine::Node& tr, engine::Vec3 endState, float time, bool realTime);
TweenState& DoLocalMove(engine::Node& tr, engine::Vec3 endState, float time, bool realTime);
TweenState& DoLocalMoveX(engine::Node& tr, float endState, float time, bool realTime);
TweenState& DoLocalMoveY(engine::Node& tr, float endState, float time, bool realTime);
TweenState& DoAnchorPostion3DMove(engine::Node& tr, engine::Vec3 endState, float time, bool realTime);

// To Euler angles, in degrees.
TweenState& DoLocalRotate(engine::Node& tr, engine::Vec3 endState, float time, bool realTime);
TweenState& DoLocalRotateZ(engine::Node& tr, float endState, float time, bool realTime);

// DoAphach changes the alpha of the image's colour.
TweenState& DoAlpha(engine::CanvasGroup& canvasGroup, float endState, float time, bool realTime);
TweenState& DoFillAmount(engine::Image& image, float endState, float time, bool realTime);
TweenState& DoAphach(engine::Image& image, float endState, float time, bool realTime);

}  // namespace MyTween::TweenEx
