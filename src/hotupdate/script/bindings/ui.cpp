/*
 * Makes the engine's drawing components, controls and pointer input usable from scripts by
 * registering their names on a HostApi. BindUi is the way in and runs three helpers that share
 * nothing but the api they are given. A class with objects is registered through Class, with its
 * base as the second template argument, while a bare set of functions goes through Binding. Member
 * pointers tie a script name to the C++ member directly, and lambdas step in where there is no
 * member to point at or the result needs reshaping.
 */
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/scrollbar.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "hotupdate/script/bindings/binding.h"
#include "hotupdate/script/bindings/bindings.h"

// The engine's graphics, controls and input.
namespace ScriptBridge {
namespace {

using namespace engine;

// Graphic is registered ahead of Image and Text, which name it as their base. Keep a base above
// its derived classes when adding more, and bind a shared member such as color once, on the base.
void BindGraphics(HostApi& api) {
  // The string carries names without numbers, so their order has to stay in step with the
  // enumerators of Canvas::Mode. A new enumerator needs its name at the matching place, here and
  // in the other enumerations.
  Enumeration<Canvas::Mode>(api, "Canvas.Mode", "Nested Screen World");
  Class<Canvas, Component>(api, "Canvas")
      .Field("mode", &Canvas::mode)
      .Field("sorting", &Canvas::sorting)
      .Field("overrideSorting", &Canvas::overrideSorting);
  Class<CanvasGroup, Component>(api, "CanvasGroup")
      .Field("alpha", &CanvasGroup::alpha)
      .Field("blocksInput", &CanvasGroup::blocksInput)
      .Field("interactable", &CanvasGroup::interactable);
  Class<Graphic, Component>(api, "Graphic")
      .Field("color", &Graphic::color)
      .Field("raycastTarget", &Graphic::raycastTarget)
      .Function("GetRect", &Graphic::GetRect);
  Enumeration<Image::Mode>(api, "Image.Mode", "Simple Sliced Filled");
  Enumeration<Image::Fill>(api, "Image.Fill", "FromLeft FromRight FromBottom FromTop Clockwise CounterClockwise");
  Class<Image, Graphic>(api, "Image")
      .Field("sprite", &Image::sprite)
      .Field("mode", &Image::mode)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("fill", &Image::fill)
      .Field("fillAmount", &Image::fillAmount)
      .Function("SetNativeSize", &Image::SetNativeSize);
  Enumeration<TextAlignment>(api, "TextAlignment",
                             "TopLeft Top TopRight Left Center Right BottomLeft Bottom BottomRight");
  // TextStyle is given no base, unlike the components around it, because it is a plain group of
  // settings. Scripts meet it through the style field of Text.
  Class<TextStyle>(api, "TextStyle")
      .Field("size", &TextStyle::size)
      .Field("minSize", &TextStyle::minSize)
      .Field("lineSpacing", &TextStyle::lineSpacing)
      .Field("outlineWidth", &TextStyle::outlineWidth)
      .Field("alignment", &TextStyle::alignment)
      .Field("wrap", &TextStyle::wrap)
      .Field("bold", &TextStyle::bold)
      .Field("richText", &TextStyle::richText);
  // The string itself is reached through GetText and SetText and not as a field, so a change made
  // by a script runs the setter's code. Color and raycastTarget are not repeated here because they
  // are bound on Graphic.
  Class<Text, Graphic>(api, "Text")
      .Field("style", &Text::style)
      .Field("outlineColor", &Text::outlineColor)
      .Function("GetText", &Text::GetText)
      .Function("SetText", &Text::SetText)
      .Function("PreferredWidth", &Text::PreferredWidth)
      .Function("PreferredHeight", &Text::PreferredHeight);
}

// Two families are bound here. Button, Toggle, Slider, Scrollbar and InputField name Widget as
// their base and so share its interactable state and target graphic, while ToggleGroup, ScrollView
// and the layouts name Component and have neither.
void BindControls(HostApi& api) {
  Class<Widget, Component>(api, "Widget")
      .Function("IsInteractable", &Widget::IsInteractable)
      .Function("SetInteractable", &Widget::SetInteractable)
      .Function("TargetGraphic", &Widget::TargetGraphic);
  Class<Button, Widget>(api, "Button").Field("onClick", &Button::onClick);
  Class<ToggleGroup, Component>(api, "ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
  Class<Toggle, Widget>(api, "Toggle")
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Function("IsOn", &Toggle::IsOn)
      .Function("SetOn", &Toggle::SetOn);
  // The value and its limits are read and changed through functions, so no script write bypasses
  // the class. Min and Max are for reading, and the limits are changed through SetRange.
  Class<Slider, Widget>(api, "Slider")
      .Field("onValueChanged", &Slider::onValueChanged)
      .Function("Value", &Slider::Value)
      .Function("SetValue", &Slider::SetValue)
      .Function("Min", &Slider::Min)
      .Function("Max", &Slider::Max)
      .Function("SetRange", &Slider::SetRange);
  Class<Scrollbar, Widget>(api, "Scrollbar")
      .Field("onValueChanged", &Scrollbar::onValueChanged)
      .Function("Value", &Scrollbar::Value)
      .Function("SetValue", &Scrollbar::SetValue)
      .Function("Size", &Scrollbar::Size)
      .Function("SetSize", &Scrollbar::SetSize);
  Class<InputField, Widget>(api, "InputField")
      .Field("onValueChanged", &InputField::onValueChanged)
      .Function("GetText", &InputField::GetText)
      .Function("SetText", &InputField::SetText)
      .Function("Placeholder", &InputField::Placeholder)
      .Function("IsEditing", &InputField::IsEditing);
  // Content needs a lambda because scripts are to get the node that holds the content, not the
  // object view.Content() returns. It takes the address of an existing node, so the result refers
  // to that node and is not a copy of it.
  Class<ScrollView, Component>(api, "ScrollView")
      .Field("onValueChanged", &ScrollView::onValueChanged)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("vertical", &ScrollView::vertical)
      .Field("elastic", &ScrollView::elastic)
      .Field("velocity", &ScrollView::velocity)
      .Function("Content", [](const ScrollView& view) { return &view.Content().GetNode(); })
      .Function("NormalizedPosition", &ScrollView::NormalizedPosition)
      .Function("SetHorizontalPosition", &ScrollView::SetHorizontalPosition)
      .Function("SetVerticalPosition", &ScrollView::SetVerticalPosition);
  Class<GroupLayout, Component>(api, "GroupLayout")
      .Field("padding", &GroupLayout::padding)
      .Field("align", &GroupLayout::align)
      .Field("fit", &GroupLayout::fit);
  // Padding, align and fit come from GroupLayout. Spacing is bound separately here and on
  // LineLayout, since GroupLayout has no such field bound.
  Class<GridLayout, GroupLayout>(api, "GridLayout")
      .Field("cellSize", &GridLayout::cellSize)
      .Field("spacing", &GridLayout::spacing)
      .Field("columns", &GridLayout::columns);
  Class<LineLayout, GroupLayout>(api, "LineLayout").Field("spacing", &LineLayout::spacing);
  // RowLayout and ColumnLayout add no members of their own. They are registered so that scripts
  // can name them, and they take spacing from LineLayout and the remaining fields from
  // GroupLayout.
  Class<RowLayout, LineLayout>(api, "RowLayout");
  Class<ColumnLayout, LineLayout>(api, "ColumnLayout");
}

void BindInput(HostApi& api) {
  Enumeration<PointerEventType>(api, "PointerEventType",
                                "Down Up Click BeginDrag Drag EndDrag Drop Scroll Enter Exit Select Deselect");
  Class<PointerEvent>(api, "PointerEvent")
      .Field("type", &PointerEvent::type)
      .Field("pointer", &PointerEvent::pointer)
      .Field("position", &PointerEvent::position)
      .Field("pressPosition", &PointerEvent::pressPosition)
      .Field("delta", &PointerEvent::delta)
      .Field("dragged", &PointerEvent::dragged);
  Class<Touch>(api, "Touch")
      .Field("pointer", &Touch::pointer)
      .Field("position", &Touch::position)
      .Field("delta", &Touch::delta);
  // Input is a set of functions with no object behind it. Each lambda calls TheInput() when the
  // script calls the function, so the answer reflects that moment and not the time of binding.
  Binding(api, "Input")
      .Function("MousePosition", [] { return TheInput().MousePosition(); })
      .Function("PointerPosition", [] { return TheInput().PointerPosition(); })
      .Function("Touches", [] { return TheInput().Touches(); })
      .Function("IsBackHeld", [] { return TheInput().IsBackHeld(); });
}

}  // namespace

// No class here names a base that another of these three helpers binds, so each helper can be
// changed without regard to the base classes in the others.
void BindUi(HostApi& api) {
  BindGraphics(api);
  BindControls(api);
  BindInput(api);
}

}  // namespace ScriptBridge
