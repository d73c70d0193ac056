#pragma once

#include <functional>

#include "engine/core/callback.h"
#include "engine/ui/image.h"
#include "engine/widgets/slider.h"

// A verification puzzle: the player slides a piece of a picture into its gap. Its template holds these children:
//
//   bigImg              the picture
//     Empty/color       the gap and its tinted mark
//     ShowNode/bigImg   the piece, which masks a copy of the picture
//     Slider            from 0 to 1
class CodeMark final : public engine::Component {
 public:
  // Sets a new gap. Until the next call, every release with the piece over it runs the action. Without a sprite the
  // picture stays.
  void Check(engine::Owner owner, std::function<void()> rightAction, engine::Ref<engine::Sprite> sprite = nullptr);
  void ChangeImg(engine::Ref<engine::Sprite> sprite);

 private:
  void OnCreate() override;

  void MovePiece(float sliderValue);
  void Release();

  engine::Ref<engine::Image> _bigImg;
  engine::Ref<engine::Image> _bigImgShow;
  engine::Ref<engine::Image> _emptyColor;
  engine::Ref<engine::Node> _emptyMarkNode;
  engine::Ref<engine::Node> _showNode;
  engine::Ref<engine::Slider> _slider;
  engine::Callback<> _rightAction;

  // Along x, from the picture's middle.
  float _travel = 0;  // The whole way of the piece.
  float _thisX = 0;   // The gap.
  float _myVal = 0;   // The piece.
};
