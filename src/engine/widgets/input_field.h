#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/ui/text.h"
#include "engine/widgets/widget.h"

namespace engine {

// One line of text that the player edits while the field is selected. The label shows as much of it around the caret
// as fits; the placeholder is shown while there is none.
class InputField final : public Widget, public KeyboardHandler {
 public:
  Signal<const std::string&> onValueChanged;

  // Control characters are left out, and so is whatever goes beyond the limit.
  std::string GetText() const;
  void SetText(std::string_view text);

  Text* Placeholder() const { return _placeholder.get(); }
  bool IsEditing() const { return _editing; }

  void Expose(Fields& fields) override;
  void OnKey(Key key) override;
  void OnText(const TextInput& input) override;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void Update(float seconds) override;
  void Operate(const PointerEvent& event) override;

  void SetEditing(bool editing);
  void Replace(std::size_t from, std::size_t to, std::string_view text);
  std::u32string VisiblePart(const std::u32string& line, std::size_t caret);
  void Show();

  Ref<Text> _label;
  Ref<Text> _placeholder;
  int _limit = 0;  // In characters; 0 for none.
  bool _masked = false;

  std::u32string _text;
  std::u32string _composition;  // What an input method has not settled yet; it stands before the caret.
  std::size_t _caret = 0;
  std::size_t _firstVisible = 0;
  bool _editing = false;

  Ref<Node> _caretMark;
  float _blinkSeconds = 0;
};

}  // namespace engine
