#pragma once

#include "engine/draw/sprite_renderer.h"

// The mark of a hit on an enemy. It shows its sprite only while there is room for one more; the animation, whose end
// brings the hit's damage, plays all the same.
class HitMark final : public engine::Component {
 public:
  // More marks than this at once would hide the fight.
  static constexpr int kMostShown = 256;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::SpriteRenderer> _picture;
};
