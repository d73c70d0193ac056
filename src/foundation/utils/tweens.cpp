/*
 * Starts tweens that move scroll views, resize bars, count labels and throw nodes along a curve.
 * Starting values are taken when the function is called, or handed to the engine as a getter. The
 * step functions for labels and nodes hold their target by reference, and the same object is given
 * to the engine as the tween's target.
 */
#include "foundation/utils/tweens.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/utils/geometry.h"
#include "foundation/utils/numbers.h"
#include "foundation/utils/parse.h"

namespace UtilsExtend {
namespace {

using engine::ScrollView;
using engine::Tween;

// Labels written by the whole-number NumTo contain commas, which must go before the text can be
// read back as a number.
std::string WithoutSeparators(const engine::Text& text) {
  std::string digits = text.GetText();
  std::erase(digits, ',');
  return digits;
}

template <class Fraction>
void CountFraction(engine::Text& text, Fraction end, float seconds) {
  const auto start = Parse<Fraction>(WithoutSeparators(text));
  // When the label already shows the end value, no tween starts and the text keeps its present
  // form, commas included.
  if (start == end) return;
  engine::Animate(text, seconds, [&text, start, end](float share) {
    text.SetText(fmt::to_string(std::lerp(start, end, static_cast<Fraction>(share))));
  });
}

}  // namespace

Tween& ScrollToY(ScrollView& view, float endVal, float duration) {
  const auto position = [](const ScrollView& scrolled) { return scrolled.NormalizedPosition().y; };
  // The view measures its vertical position from the bottom, so the share from the top is turned
  // round: 0.25 from the top becomes 0.75.
  return engine::AnimateTo(view, position, &ScrollView::SetVerticalPosition, 1 - endVal, duration);
}

Tween& ScrollToX(ScrollView& view, float endVal, float duration) {
  const auto position = [](const ScrollView& scrolled) { return scrolled.NormalizedPosition().x; };
  return engine::AnimateTo(view, position, &ScrollView::SetHorizontalPosition, endVal, duration);
}

Tween& SizeTo(engine::Scrollbar& bar, float endVal, float duration) {
  // The reference is empty when the bar's graphic is not an image, and the bar itself is then
  // resized.
  const engine::Ref handle = engine::Ref<engine::Graphic>(bar.TargetGraphic()).As<engine::Image>();
  if (!handle || handle->mode != engine::Image::Mode::Filled) {
    return engine::AnimateTo(bar, &engine::Scrollbar::Size, &engine::Scrollbar::SetSize, endVal, duration);
  }
  // A full-size handle leaves the fill amount alone to decide how long the bar looks.
  bar.SetSize(1);
  // Returning a reference lets the tween both read and write the fill amount through one accessor.
  const auto fillAmount = [handle](engine::Scrollbar&) -> float& { return handle->fillAmount; };
  return engine::AnimateTo(bar, fillAmount, endVal, duration);
}

Tween& NumTo(engine::Text& text, std::int64_t endVal, float duration) {
  const std::int64_t start = TryParse<std::int64_t>(WithoutSeparators(text)).value_or(0);
  return engine::Animate(text, duration, [&text, start, endVal](float share) {
    // A long double holds every 64-bit number exactly.
    const auto value = std::lerp(static_cast<long double>(start), static_cast<long double>(endVal), share);
    // Steps between the two ends are rounded, so the label shows whole numbers throughout.
    text.SetText(NumSplit(static_cast<std::int64_t>(std::llround(value))));
  });
}

void NumTo(engine::Text& text, float endVal, float duration) { CountFraction(text, endVal, duration); }
void NumTo(engine::Text& text, double endVal, float duration) { CountFraction(text, endVal, duration); }

Tween& WaitForSeconds(const engine::Component& form, float secs) {
  return engine::Animate(form, secs, [](float) {}).SetEase(engine::Ease::Linear);
}

Tween& DoParabola(engine::Node& self, engine::Vec3 endPosition, float duration, float height, engine::Ease ease) {
  const auto fly = [&self, start = self.Position(), endPosition, height](float share) {
    // The last step sets the end position itself, so rounding in the curve cannot leave the node
    // slightly off.
    self.SetPosition(share == 1 ? endPosition : Parabola(start, endPosition, height, share));
  };
  return engine::Animate(self, duration, fly).SetEase(ease);
}

}  // namespace UtilsExtend
