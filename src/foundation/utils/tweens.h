#pragma once

#include <cstdint>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace engine {
class Scrollbar;
class ScrollView;
class Text;
}  // namespace engine

// Tweens of UI values. Each has its first argument as its target; durations are seconds.
namespace UtilsExtend {

// To a share of the way from the top, or from the left.
engine::Tween& ScrollToY(engine::ScrollView& view, float endVal, float duration);
engine::Tween& ScrollToX(engine::ScrollView& view, float endVal, float duration);

// Grows or shrinks a bar: the fill amount of its handle when that is a filled image, else the handle itself.
engine::Tween& SizeTo(engine::Scrollbar& bar, float endVal, float duration);

// Counts a label from the number that it shows. The whole-number form writes thousands separators and starts from 0
// when the label shows no number; the other two throw FormatError then.
engine::Tween& NumTo(engine::Text& text, std::int64_t endVal, float duration);
void NumTo(engine::Text& text, float endVal, float duration);
void NumTo(engine::Text& text, double endVal, float duration);

// Changes nothing; it is there to be given a completion action.
engine::Tween& WaitForSeconds(const engine::Component& form, float secs);

engine::Tween& DoParabola(engine::Node& self, engine::Vec3 endPosition, float duration, float height,
                          engine::Ease ease);

}  // namespace UtilsExtend
