/*
 * Checks the numbers and words that rise over a hit by reading the sprites each is built from. The
 * fixture instantiates the prefab before asking for its instance, and the tests then look at the
 * children of its node.
 */
#include "battle/effects/float_text.h"

#include <gmock/gmock.h>

#include "engine/draw/camera.h"
#include "shell/resources/resources_loader.h"
#include "support/game_test.h"

namespace {

using engine::Node;
using testing::ElementsAre;

// The node's first four children are patterns, so rising texts are counted from the fifth.
constexpr int kPatternCount = 4;

class FloatTextTest : public test::GameTest {
 protected:
  void SetUp() override {
    Boot();
    ResourcesLoader::Instantiate("FloatText", nullptr);
    digits = FloatText::GetInstance();
  }

  Node& Floating(int index) const { return digits->GetNode().Child(kPatternCount + index); }

  // For each thing that is rising, the names of its sprites.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown(digits->GetNode().ChildCount() - kPatternCount);
    for (int i = 0; std::string & names : shown) {
      for (const Node& part : Floating(i++).Children()) names += part.Get<engine::Image>().sprite->Name() + " ";
    }
    return shown;
  }

  engine::Ref<FloatText> digits;
};

TEST_F(FloatTextTest, NumbersAndWordsAreBuiltFromSpritesRiseAndGo) {
  const engine::Vec3 origin{0, 0, 1};
  digits->NewDmgFloat(-25, false, origin);
  digits->NewCureFloat(120, origin);
  digits->NewDmgFloat(9, true, origin);
  digits->NewDmgFloat(0, true, origin);
  digits->SetStateText(FloatText::kParalysis, origin);
  digits->SetStateText(2, origin);
  // The sign of -25 is dropped, a critical 0 reads as a miss, and state 2 adds an entry without
  // sprites.
  EXPECT_THAT(Shown(), ElementsAre("minus damage_2 damage_5 ", "plus heal_1 heal_2 heal_0 ", "minus critical_9 ",
                                   "miss ", "paralysis ", ""));

  game->Wait(0.75);
  const auto risen = [&](int index) {
    const engine::Camera& camera = engine::Camera::Main();
    return camera.WorldToScreen(Floating(index).Position()).y - camera.WorldToScreen(origin).y;
  };
  EXPECT_NEAR(risen(0), 75, 1);
  EXPECT_NEAR(risen(1), 50, 1);
  game->Wait(1);
  // After 1.75 seconds the numbers and the miss are gone, while state texts last longer.
  EXPECT_THAT(Shown(), ElementsAre("paralysis ", ""));
  game->Wait(0.5);
  EXPECT_THAT(Shown(), ElementsAre());
}

TEST_F(FloatTextTest, ANumberThatLacksADigitIsNotShown) {
  // Too few sprites remain for 17, and the whole number must be dropped, not shown with a gap.
  digits->descImg.resize(5);
  digits->NewDmgFloat(17, false, {0, 0, 1});
  game->RunFrame();
  EXPECT_THAT(Shown(), ElementsAre());
}

}  // namespace
