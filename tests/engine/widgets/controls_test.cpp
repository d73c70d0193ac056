/*
 * Drives buttons, toggles, sliders, input fields and a scrollbar with simulated pointer, key and
 * text input, then checks their values, their looks and what their listeners hear. Each control is
 * built from JSON with an image that takes the pointer, apart from the scrollbar, which is set
 * directly. Positions are measured from the middle of the screen, where the controls stand unless
 * given a position.
 */
#include <string>

#include "engine/input/pointers.h"
#include "engine/ui/image.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scrollbar.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "support/input_test.h"

namespace engine {
namespace {

using ControlsTest = test::InputTest;

TEST_F(ControlsTest, AButtonShowsItsStateAndClicksOnlyWhileItMay) {
  Node& node = Show(R"({"size": 100, "Image": {}, "Button": {}})");
  auto& button = node.Get<Button>();
  // A reference, so it follows the image's tint through the states below, while "hovered" keeps a
  // copy to compare with.
  const Color& tint = node.Get<Image>().tint;
  int clicks = 0;
  button.onClick.Connect(node, [&] { ++clicks; });

  MoveTo({0, 0});
  const Color hovered = tint;
  Press({0, 0});
  EXPECT_LT(hovered.r, 1);
  EXPECT_LT(tint.r, hovered.r);
  Release({0, 0});
  MoveTo({200, 0});
  EXPECT_EQ(tint, kWhite);
  // Leaving the button takes away its tint but not its selection.
  EXPECT_EQ(ThePointers().Selected(), &node);

  button.SetInteractable(false);
  Tap({0, 0});
  EXPECT_LT(tint.r, hovered.r);
  button.SetInteractable(true);
  button.SetEnabled(false);
  Tap({0, 0});
  // Counts over the whole test: only the first press and release clicked, neither the tap while
  // not interactable nor the one while disabled.
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
  Node& bar = Show(R"({"ToggleGroup": {}, "children": [
    {"name": "a", "size": 100, "Image": {}, "Toggle": {"on": true, "group": "..", "checkmark": "tick"},
     "children": [{"name": "tick", "size": 10, "Image": {}}]},
    {"name": "b", "size": 100, "position": [200, 0], "Image": {}, "Toggle": {"group": ".."}}]})");
  std::string heard;
  for (Node& node : bar.Children()) {
    node.Get<Toggle>().onValueChanged.Connect(bar, [&](bool on) { heard += node.name + (on ? "+" : "-"); });
  }
  Node& copy = Node::Instantiate(bar.Get("a"), &bar);
  // The copy is made from a toggle that is on, but its group already has one on, so it comes up
  // off with its checkmark hidden.
  EXPECT_FALSE(copy.Get<Toggle>().IsOn());
  EXPECT_FALSE(copy.Get<Image>("tick").IsEnabled());

  Tap({200, 0});
  Tap({200, 0});
  // The old toggle reports off before the new one reports on. A second tap on the toggle that is
  // on leaves it on and reports that again.
  EXPECT_EQ(std::exchange(heard, ""), "a-b+b+");
  EXPECT_FALSE(bar.Get<Image>("a/tick").IsEnabled());

  bar.Get<Toggle>("b").SetEnabled(false);
  bar.Get<Toggle>("a").SetOn(true);
  Tap({200, 0});
  // A disabled toggle ignores the tap but still goes off when another in its group is turned on.
  EXPECT_EQ(heard, "b-a+");
}

TEST_F(ControlsTest, ASliderJumpsToAPressButIsHeldWhereItsHandleIsTaken) {
  Node& node = Show(R"({"size": [200, 40], "Image": {}, "Slider": {"fill": "fill", "handle": "knob", "max": 100},
    "children": [{"name": "fill", "anchor": "fill"}, {"name": "knob", "size": 40}]})");
  auto& slider = node.Get<Slider>();
  Tap({50, 0});
  // The press is 150 along a track of 200, so the value is 150 / 200 * 100 = 75.
  EXPECT_NEAR(slider.Value(), 75, 0.01);
  EXPECT_NEAR(node.Get("fill").GetRect().Size().x, 150, 0.01);

  Pull({60, 0}, {20, 0});
  // The knob stands at 50 and is 40 wide, so 60 is on it. It keeps its distance to the pointer: 40
  // to the left is 20 less, 75 - 20 = 55. A jump to the pointer would give 60.
  EXPECT_NEAR(slider.Value(), 55, 0.01);
  Release({500, 0});
  EXPECT_EQ(slider.Value(), 100);

  slider.SetRange(0, 400);
  // The value stays 100, now a quarter of the range, so the knob goes to -100 + 50.
  EXPECT_NEAR(node.Get("knob").LocalPosition().x, -50, 0.01);
}

class InputFieldTest : public test::InputTest {
 protected:
  // Settings are pasted in as the last members of the InputField object, so they must be JSON
  // pairs without braces.
  InputField& Field(const std::string& settings) {
    Node& node = Show(R"({"size": [200, 50], "Image": {}, "children": [
      {"name": "label", "anchor": "fill", "Text": {"align": "Left"}}, {"name": "hint", "anchor": "fill", "Text": {}}],
      "InputField": {"label": "label", "placeholder": "hint", )" +
                      settings + "}}");
    label = node.Get<Text>("label");
    return node.Get<InputField>();
  }

  Ref<Text> label;
};

TEST_F(InputFieldTest, EditsWholeCharactersWhileItIsSelected) {
  InputField& field = Field(R"("limit": 5)");
  Send(TextInput{"early"});
  Tap({0, 0});
  // Text still being composed shows in the label and hides the placeholder but is not part of the
  // field's text, and Backspace leaves it alone.
  Send(TextInput{"ni", true});
  Send(KeyInput{Key::Backspace});
  EXPECT_EQ(label->GetText(), "ni");
  EXPECT_EQ(field.GetText(), "");
  EXPECT_FALSE(field.Placeholder()->IsEnabled());

  Send(TextInput{"你好吗"});
  for (const Key key : {Key::Left, Key::Backspace}) Send(KeyInput{key});
  Send(TextInput{"a\r\nbcde"});
  // Left and Backspace removed the middle character. The limit counts characters, not bytes: with
  // two left there is room for three more, so "abc" goes in without the line break and "de" is
  // lost.
  EXPECT_EQ(field.GetText(), "你abc吗");

  Tap({-99, 0});
  Send(KeyInput{Key::Delete});
  Tap({300, 0});
  Send(TextInput{"late"});
  EXPECT_EQ(label->GetText(), "abc吗");

  field.SetText("");
  EXPECT_TRUE(field.Placeholder()->IsEnabled());
}

TEST_F(InputFieldTest, ALongMaskedTextStaysInsideTheField) {
  InputField& field = Field(R"("masked": true)");
  const std::string secret(100, 'x');
  Tap({0, 0});
  Send(TextInput{secret});
  EXPECT_EQ(field.GetText(), secret);
  EXPECT_EQ(label->GetText().find_first_not_of('*'), std::string::npos);
  // The label holds just as many asterisks as fit: the tolerance allows a width from 176 to the
  // field's 200, and a caret from 76 to the right edge at 100.
  EXPECT_NEAR(label->PreferredWidth(), 188, 12);
  EXPECT_NEAR(label->GetNode().Get("Caret").LocalPosition().x, 88, 12);

  field.GetNode().SetActive(false);
  EXPECT_FALSE(field.IsEditing());
}

TEST_F(ControlsTest, ABarRecoversFromASizeThatIsNoNumber) {
  auto& bar = Show(R"({"size": [200, 20], "Scrollbar": {"handle": "fill"},
    "children": [{"name": "fill", "anchor": "fill"}]})")
                  .Get<Scrollbar>();
  bar.SetSize(NAN);
  bar.SetSize(0.5f);
  // A NaN kept in any sum would spoil the position for good. At size 0.5 the handle is 100 long
  // and starts at the left end, so its middle is at -50.
  EXPECT_EQ(bar.GetNode().Get("fill").LocalPosition(), Vec3(-50, 0, 0));
}

}  // namespace
}  // namespace engine
