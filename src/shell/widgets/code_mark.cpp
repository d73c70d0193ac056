/*
 * Runs a slide-to-fit picture puzzle. OnCreate finds the parts and ties the slider to the piece,
 * Check places a random gap, and Release compares the two positions. Both are measured along x
 * from the picture's middle, so they can be subtracted directly.
 */
#include "shell/widgets/code_mark.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "foundation/utils/ui.h"
#include "shell/ui/utils.h"

namespace {

constexpr float kTolerance = 5;
constexpr float kReturnSeconds = 0.2f;

// Where the gap may be, in shares of the piece's way; the piece starts at -0.5.
constexpr float kLeftmostGap = -0.3f;
constexpr float kRightmostGap = 0.5f;

engine::Vec3 WithX(engine::Vec3 position, float x) { return {x, position.y, position.z}; }

}  // namespace

void CodeMark::Check(engine::Owner owner, std::function<void()> rightAction, engine::Ref<engine::Sprite> sprite) {
  using engine::Random::Range;
  if (sprite) ChangeImg(sprite);
  _emptyColor->color = {Range(0.f, 1.f), Range(0.f, 1.f), Range(0.f, 1.f), 1};
  // With a travel of 200 the gap lies from -60 to 100, while the piece starts at -100. The 40
  // between them exceeds the tolerance, so an unmoved piece does not pass.
  _thisX = _travel * Range(kLeftmostGap, kRightmostGap);
  const engine::Vec3 gap = WithX(_emptyMarkNode->LocalPosition(), _thisX);
  _emptyMarkNode->SetLocalPosition(gap);
  // Shifts the copy against the gap, so that the piece's mask shows the part of the picture that
  // belongs there.
  _bigImgShow->GetNode().SetLocalPosition(-gap);
  _rightAction = {owner, std::move(rightAction)};
}

void CodeMark::ChangeImg(engine::Ref<engine::Sprite> sprite) { _bigImg->sprite = _bigImgShow->sprite = sprite; }

void CodeMark::OnCreate() {
  const engine::Node& root = GetNode();
  _bigImg = Utils::Find<engine::Image>(root, "bigImg");
  _bigImgShow = Utils::Find<engine::Image>(root, "bigImg/ShowNode/bigImg");
  _emptyColor = Utils::Find<engine::Image>(root, "bigImg/Empty/color");
  _emptyMarkNode = Utils::Find(root, "bigImg/Empty");
  _showNode = Utils::Find(root, "bigImg/ShowNode");
  _slider = Utils::Find<engine::Slider>(root, "bigImg/Slider");
  // A picture 300 wide and a piece 50 wide leave 250, which keeps the piece inside the picture at
  // both ends.
  _travel = _bigImg->GetRect().Size().x - _showNode->GetRect().Size().x;

  _slider->onValueChanged.Connect(this, [this](float value) { MovePiece(value); });
  _slider->SetValue(0);
  // Places the piece even if the slider already stood at 0 and setting it changed nothing.
  _slider->onValueChanged.Emit(0);
  UtilsExtend::OnEvent(this, _slider->GetNode(), engine::PointerEventType::Up, [this](const auto&) { Release(); });
}

void CodeMark::MovePiece(float sliderValue) {
  _myVal = (sliderValue - 0.5f) * _travel;
  _showNode->SetLocalPosition(WithX(_showNode->LocalPosition(), _myVal));
}

void CodeMark::Release() {
  engine::AnimateTo(*_slider, &engine::Slider::Value, &engine::Slider::SetValue, 0, kReturnSeconds);
  // With the gap at 60, a piece at 56 passes and one at 54 does not.
  if (std::abs(_thisX - _myVal) <= kTolerance) _rightAction();
}
