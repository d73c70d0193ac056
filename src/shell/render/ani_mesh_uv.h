#pragma once

#include <cstdint>
#include <string>

#include "engine/draw/material.h"

// Plays a sheet of frames by moving the texture window of its node's renderer over them, row by row from the top left.
// It takes at most one step a frame, and the first step shows the first frame once more. The settings below are its
// template fields; the grid is read when it first runs.
class AniMeshUV final : public engine::Component {
 public:
  void Expose(engine::Fields& fields) override;

  int Xcut = 1;
  int Ycut = 1;
  float StartTime = 0;  // Seconds before the first step.
  int AniSpeed = 1;     // Sixtieths of a second that each frame is shown.
  bool Loop = true;     // When false, it stays on the last frame.
  bool SuiJi = false;   // Each step shows a random frame.
  std::string TexName{engine::Material::kMainTexture};

 private:
  void OnStart() override;
  void Update(float seconds) override;

  int NextFrame();
  void ShowFrame(int frame);

  engine::Ref<engine::Material> _material;
  glm::ivec2 _grid{1, 1};
  std::int64_t _steps = 0;
  float _untilStep = 0;  // Seconds.
  float _elapsed = 0;    // Seconds.
};
