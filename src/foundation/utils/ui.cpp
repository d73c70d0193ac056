/*
 * Edits the components behind a node's interface in place: its event handlers, visibility, text
 * alpha and sprite width. Handlers live in the node's EventTrigger, which binding creates on
 * demand and cancelling only looks up. Atlas sprites and animation clips are searched by linear
 * scan.
 */
#include "foundation/utils/ui.h"

#include <algorithm>

#include "engine/draw/sprite_renderer.h"
#include "engine/input/pointers.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace UtilsExtend {

using engine::EventTrigger;
using engine::Node;

void OnEvent(engine::Owner owner, Node& node, engine::PointerEventType type, EventTrigger::Action callback) {
  auto& entries = node.GetOrAdd<EventTrigger>().entries;
  // The whole entry is assigned, so an earlier handler's owner is replaced together with its
  // callback.
  const auto earlier = std::ranges::find(entries, type, &EventTrigger::Entry::type);
  (earlier == entries.end() ? entries.emplace_back() : *earlier) = {type, {owner, std::move(callback)}};
}

Node& EventCancel(Node& node, bool destroy) {
  // Without `destroy` the emptied trigger stays on the node. A node that has no trigger is left as
  // it is.
  if (auto* trigger = node.Find<EventTrigger>()) destroy ? trigger->Destroy() : trigger->entries.clear();
  return node;
}

Node& EventCancel(Node& node, engine::PointerEventType type) {
  if (auto* trigger = node.Find<EventTrigger>()) {
    // OnEvent keeps to one entry for each kind, so removing the first match undoes its binding.
    const auto first = std::ranges::find(trigger->entries, type, &EventTrigger::Entry::type);
    if (first != trigger->entries.end()) trigger->entries.erase(first);
  }
  return node;
}

Node* GetClickObj() { return engine::ThePointers().Selected(); }

void UpdateDetailCanvasGroup(engine::CanvasGroup& group, bool isOpen) { group.SetShown(isOpen); }

void Alpha(engine::Text& text, float alpha) { text.color.a = alpha; }

void FillAmount(engine::SpriteRenderer& renderer, float share) {
  if (!renderer.sprite) return;
  const engine::Vec2 full = renderer.NativeSize();
  renderer.mode = engine::SpriteRenderer::Mode::Tiled;
  // The width is cut from the sprite's native size, not from the current one, so repeated calls do
  // not add up. At a native width of 200, a share of 0.25 gives 50 and 1.5 still gives 200.
  renderer.size = {share <= 0 ? FloatMin : full.x * std::min(share, 1.f), full.y};
}

std::vector<engine::Ref<engine::Sprite>> AllSprite(const engine::SpriteAtlas& atlas, std::string_view name) {
  std::vector<engine::Ref<engine::Sprite>> sprites;
  for (const auto& sprite : atlas.sprites) {
    if (name.empty() || sprite->Name() == name) sprites.emplace_back(sprite.get());
  }
  // Fills the list up with empty references, so its length matches the atlas even when a name has
  // filtered sprites out. Callers must check entries before using them.
  sprites.resize(atlas.sprites.size());
  return sprites;
}

std::optional<engine::AnimationEvent> AddClipsEvent(engine::AnimationClip& clip, std::string_view funcName,
                                                    float percentOfAnimation) {
  if (funcName.empty() || clip.events.empty()) return std::nullopt;
  // The percentage is a share from 0 to 1: 0.5 of a two-second clip puts the event at one second.
  const engine::AnimationEvent event{clip.seconds * percentOfAnimation, std::string(funcName)};
  // Times are compared exactly, so an event that is off by the smallest fraction is kept beside
  // the new one.
  const auto earlier = std::ranges::find(clip.events, event.seconds, &engine::AnimationEvent::seconds);
  return (earlier == clip.events.end() ? clip.events.emplace_back() : *earlier) = event;
}

}  // namespace UtilsExtend
