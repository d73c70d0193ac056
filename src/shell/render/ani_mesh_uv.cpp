/*
 * Update counts the time down, gets a frame index from NextFrame and hands it to ShowFrame, which
 * moves the texture window and restarts the countdown.
 */
#include "shell/render/ani_mesh_uv.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/scene/fields.h"

namespace {

constexpr float kTicksPerSecond = 60;

}  // namespace

void AniMeshUV::Expose(engine::Fields& fields) {
  fields("Xcut", Xcut);
  fields("Ycut", Ycut);
  fields("StartTime", StartTime);
  fields("AniSpeed", AniSpeed);
  fields("Loop", Loop);
  fields("SuiJi", SuiJi);
  fields("TexName", TexName);
}

void AniMeshUV::OnStart() {
  _material = engine::Material::Of(GetNode().Get<engine::SpriteRenderer>());
  // The grid sizes are used as divisors below, so they must not be zero.
  for (int* setting : {&AniSpeed, &Xcut, &Ycut}) *setting = std::max(*setting, 1);
  _grid = {Xcut, Ycut};
  _material->SetTextureScale(TexName, 1.f / engine::Vec2(_grid));
  ShowFrame(0);
}

void AniMeshUV::Update(float seconds) {
  _untilStep -= seconds;
  _elapsed += seconds;
  if (_material && _elapsed >= StartTime && _untilStep <= 0) ShowFrame(NextFrame());
}

// Without Loop the count of steps stops at the number of frames: in a 2 by 2 grid it stays at 4,
// and (4 - 1) % 4 holds frame 3.
int AniMeshUV::NextFrame() {
  const int frames = _grid.x * _grid.y;
  if (SuiJi) return engine::Random::Range(0, frames);
  _steps = Loop ? _steps + 1 : std::min<std::int64_t>(_steps + 1, frames);
  return static_cast<int>((_steps - 1) % frames);
}

void AniMeshUV::ShowFrame(int frame) {
  // Frames count from the top row, offsets from the bottom one: in a 4 by 2 grid frame 5 is in
  // column 1 of the lower row, at offset (0.25, 0).
  const int rowFromBottom = _grid.y - 1 - frame / _grid.x;
  _material->SetTextureOffset(TexName, engine::Vec2(frame % _grid.x, rowFromBottom) / engine::Vec2(_grid));
  _untilStep = static_cast<float>(AniSpeed) / kTicksPerSecond;
}
