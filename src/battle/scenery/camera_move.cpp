/*
 * Eases the camera towards its target frame by frame, and rests while the run is paused or the
 * target is the origin.
 */
#include "battle/scenery/camera_move.h"

#include "engine/scene/fields.h"
#include "gamedata/global_config.h"

void CameraMove::RestartPos() {
  target = {0, 0, 0};
  GetNode().SetPosition(target);
}

void CameraMove::Expose(engine::Fields& fields) { fields("smooth", smooth); }

void CameraMove::Update(float seconds) {
  if (target == engine::Vec3(0) || GlobalConfig::IsPause) return;
  // With smooth at 2, a frame of 0.02 seconds covers 4% of the way that is left.
  GetNode().SetPosition(engine::Lerp(GetNode().Position(), target, seconds * smooth));
}
