/*
 * Keeps one shared count of visible marks; the sprite's enabled flag tells OnDisable whether this
 * mark took a place and has one to give back.
 */
#include "battle/enemies/hit_mark.h"

#include "engine/core/service.h"
#include "engine/scene/node.h"

namespace {

struct ShownMarks {
  int count = 0;
};

}  // namespace

void HitMark::OnCreate() {
  _picture = GetNode().Get<engine::SpriteRenderer>();
  _picture->SetEnabled(false);
}

void HitMark::OnEnable() {
  int& shown = engine::Service<ShownMarks>().count;
  if (shown == kMostShown) return;
  ++shown;
  _picture->SetEnabled(true);
}

void HitMark::OnDisable() {
  if (!_picture->IsEnabled()) return;
  --engine::Service<ShownMarks>().count;
  _picture->SetEnabled(false);
}
