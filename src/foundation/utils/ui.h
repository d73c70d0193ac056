#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/extras/animation_clip.h"
#include "engine/input/event_trigger.h"

namespace engine {
class CanvasGroup;
class SpriteRenderer;
class Text;
}  // namespace engine

// Binding pointer events, and small changes to what is shown.
namespace UtilsExtend {

// Makes the callback the node's handler of that kind of event, in place of an earlier one.
void OnEvent(engine::Owner owner, engine::Node& node, engine::PointerEventType type,
             engine::EventTrigger::Action callback);

// Removes all of the node's handlers, with `destroy` the trigger too; or the first handler of one kind.
engine::Node& EventCancel(engine::Node& node, bool destroy);
engine::Node& EventCancel(engine::Node& node, engine::PointerEventType type);

// The node of the control that was pressed last, or null.
engine::Node* GetClickObj();

// Shows a window and lets it take input, or does neither.
void UpdateDetailCanvasGroup(engine::CanvasGroup& group, bool isOpen);

void Alpha(engine::Text& text, float alpha);

// Draws only that share of the sprite's width, but never less than FloatMin.
inline constexpr float FloatMin = 1e-7f;
void FillAmount(engine::SpriteRenderer& renderer, float share);

// One entry for each sprite of the atlas: all of them, or those with the name and then empty entries.
std::vector<engine::Ref<engine::Sprite>> AllSprite(const engine::SpriteAtlas& atlas, std::string_view name = {});

// Adds an event at that share of the clip, in place of one at the very same time. It refuses an empty name, and a clip
// that has no events yet.
std::optional<engine::AnimationEvent> AddClipsEvent(engine::AnimationClip& clip, std::string_view funcName,
                                                    float percentOfAnimation);

}  // namespace UtilsExtend
