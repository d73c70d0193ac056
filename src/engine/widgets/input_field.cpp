/*
 * Keeps the text of a field as code points and edits it by keyboard, input method and pointer.
 * Each change of the text goes through Replace, which enforces the limit, moves the caret, redraws
 * and then signals. Show rebuilds the label from the text and the unsettled composition, of which
 * VisiblePart picks the stretch that fits. The caret counts characters of the whole text, while
 * the label knows only that stretch, so _firstVisible converts between the two.
 */
#include "engine/widgets/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/utf8.h"
#include "engine/input/input_device.h"
#include "engine/input/pointers.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

constexpr const char* kCaretName = "Caret";
constexpr float kCaretWidth = 2;
constexpr float kBlinkPeriodSeconds = 1;
constexpr char32_t kMask = U'*';

// No field is meant for more, and a stray paste must not bring the game to a crawl.
constexpr std::size_t kMostCharacters = 4096;

std::u32string Printable(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  std::erase_if(characters, [](char32_t character) { return character < U' ' || character == U'\x7F'; });
  return characters;
}

}  // namespace

std::string InputField::GetText() const { return EncodeUtf8(_text); }

void InputField::SetText(std::string_view text) { Replace(0, _text.size(), text); }

void InputField::Expose(Fields& fields) {
  Widget::Expose(fields);
  fields("label", _label);
  fields("placeholder", _placeholder);
  fields("limit", _limit);
  fields("masked", _masked);
}

void InputField::OnKey(Key key) {
  // While an input method composes, the keys are its own.
  if (!_editing || !_composition.empty()) return;
  // Both neighbours are clamped to the text, so Backspace at the start and Delete at the end
  // replace an empty range and signal nothing.
  const std::size_t before = _caret > 0 ? _caret - 1 : 0;
  const std::size_t after = std::min(_caret + 1, _text.size());
  switch (key) {
    case Key::Back:
    case Key::Enter:
      return ThePointers().Select(nullptr);
    case Key::Backspace:
      return Replace(before, _caret, {});
    case Key::Delete:
      return Replace(_caret, after, {});
    case Key::Left:
      _caret = before;
      break;
    case Key::Right:
      _caret = after;
      break;
    case Key::Home:
      _caret = 0;
      break;
    case Key::End:
      _caret = _text.size();
      break;
  }
  Show();
}

void InputField::OnText(const TextInput& input) {
  if (!_editing) return;
  // The composition stays out of _text, so listeners do not see it before it is settled. It has to
  // be emptied before Replace, which would otherwise draw it beside the settled text.
  _composition = input.isComposing ? Printable(input.text) : std::u32string();
  input.isComposing ? Show() : Replace(_caret, _caret, input.text);
}

void InputField::OnCreate() {
  // Typed tags must show as they are: the caret arithmetic counts on one character in the label
  // for each one in the line.
  _label->style.wrap = false;
  _label->style.richText = false;

  // A copy of a field in the scene comes with a caret.
  Node& label = _label->GetNode();
  _caretMark = label.Find(kCaretName);
  if (!_caretMark) _caretMark = Node::Create(kCaretName, &label);
  auto& mark = _caretMark->GetOrAdd<Image>();
  mark.color = _label->color;
  mark.raycastTarget = false;
  // Nothing is being edited yet, so this leaves the input device alone; it stops Update and draws
  // the field for the first time.
  SetEditing(false);
}

void InputField::OnDisable() {
  Widget::OnDisable();
  if (!_editing) return;
  // Comes before the deselection, so that a Deselect event finds editing over and does not end the
  // text entry a second time.
  SetEditing(false);
  if (auto* pointers = FindService<Pointers>()) pointers->Select(nullptr);
}

void InputField::Update(float seconds) {
  _blinkSeconds = std::fmod(_blinkSeconds + seconds, kBlinkPeriodSeconds);
  _caretMark->SetActive(_blinkSeconds < kBlinkPeriodSeconds / 2);
}

void InputField::Operate(const PointerEvent& event) {
  if (event.type == PointerEventType::Select) SetEditing(true);
  if (event.type == PointerEventType::Deselect) SetEditing(false);
  if (event.type == PointerEventType::Down && _composition.empty()) {
    // The label counts from its own first character: with 10 characters slid out of view, a press
    // at index 3 puts the caret at 13.
    const auto index = static_cast<std::size_t>(_label->IndexAt(ScreenToLocal(_label->GetNode(), event.position)));
    _caret = std::min(_firstVisible + index, _text.size());
    SetEditing(true);
  }
}

void InputField::SetEditing(bool editing) {
  auto* device = FindService<InputDevice>();
  // The exchange stands first so that the flag is set even where there is no device. The device
  // hears only of real changes, though Select and Down may both ask for editing.
  if (std::exchange(_editing, editing) != editing && device) {
    const Rect& bounds = GetNode().GetRect().Bounds();
    editing ? device->BeginTextEntry({LocalToScreen(GetNode(), bounds.min), LocalToScreen(GetNode(), bounds.max)})
            : device->EndTextEntry();
  }
  _composition.clear();
  SetRunning(FramePass::Update, editing);
  Show();
}

void InputField::Replace(std::size_t from, std::size_t to, std::string_view text) {
  const std::size_t limit = _limit > 0 ? static_cast<std::size_t>(_limit) : kMostCharacters;
  // Only the room that is left after the removal is filled: with a limit of 10, replacing 2 of 9
  // characters takes in at most 3.
  const std::u32string added = Printable(text).substr(0, limit - (_text.size() - (to - from)));
  const bool changes = _text.compare(from, to - from, added) != 0;
  _text.replace(from, to - from, added);
  _caret = from + added.size();
  Show();
  // Signalled last, when text, caret and label agree, so a listener may call SetText itself.
  if (changes) onValueChanged.Emit(GetText());
}

// Slides the window over the line no further than it takes to keep the caret in it and the label filled.
std::u32string InputField::VisiblePart(const std::u32string& line, std::size_t caret) {
  // edges[i] is where character i begins, and the last entry is where the line ends.
  std::vector<float> edges{0};
  for (const auto& character : LayOutText(EncodeUtf8(line), _label->style, {}).characters) {
    edges.push_back(edges.back() + character.advance);
  }
  edges.resize(line.size() + 1, edges.back());
  // With a negative room the search below could run past the caret, or past the last edge.
  const float room = std::max(_label->GetRect().Size().x, 0.f);
  const auto firstThatReaches = [&](std::size_t index) {
    return static_cast<std::size_t>(std::ranges::lower_bound(edges, edges[index] - room) - edges.begin());
  };

  // The window moves right until the caret fits, left when the caret lies before it, and left
  // again when a shorter line would leave room unused. With characters 10 wide, a room of 25 and 5
  // characters, a caret at 5 gives 3; moving it to 1 gives 1.
  _firstVisible = std::min({std::max(_firstVisible, firstThatReaches(caret)), caret, firstThatReaches(line.size())});
  std::size_t end = caret;
  while (end < line.size() && edges[end + 1] - edges[_firstVisible] <= room) ++end;
  return line.substr(_firstVisible, end - _firstVisible);
}

void InputField::Show() {
  if (!_caretMark) return;  // Not created yet.
  std::u32string line = std::u32string(_text).insert(_caret, _composition);
  if (_masked) std::ranges::fill(line, kMask);
  // A field that is not being edited shows its line from the beginning, since a caret of 0 pulls
  // the window back there.
  const std::size_t caret = _editing ? _caret + _composition.size() : 0;
  _label->SetText(EncodeUtf8(VisiblePart(line, caret)));
  if (_placeholder) _placeholder->SetEnabled(line.empty());

  _blinkSeconds = 0;
  _caretMark->SetActive(_editing);
  if (!_editing) return;
  // Asked only after SetText, because the label measures the text it now holds.
  const Rect box = _label->CaretAt(static_cast<int>(caret - _firstVisible));
  _caretMark->GetRect().SetSize({kCaretWidth, box.Size().y});
  _caretMark->SetLocalPosition({box.Center(), 0});
}

}  // namespace engine
