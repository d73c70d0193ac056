/*
 * Shows a mask, a loading indicator or a box in one reusable window. Each popup goes through
 * Reset, which ends the previous one, sets the parts and reports to the manager; CloseTips ends it
 * and gives the window back. Both raise the popup number through EndPopup. Handles and button
 * actions remember the number they were made with and do nothing once it has changed, so they have
 * to be made after Reset.
 */
#include "shell/ui/tips_node.h"

#include <chrono>
#include <cmath>

#include "engine/core/callback.h"
#include "engine/input/pointers.h"
#include "engine/ui/text.h"
#include "engine/widgets/input_field.h"
#include "shell/ui/extend.h"
#include "shell/ui/tips_manager.h"
#include "shell/ui/ui_manager.h"
#include "shell/ui/utils.h"

namespace {

using engine::Vec2;

// The window's parts.
constexpr std::string_view kBlackMask = "bg";
constexpr std::string_view kLoading = "loading";
constexpr std::string_view kLoadingText = "loading/msg";
constexpr std::string_view kBox = "window";
constexpr std::string_view kMessage = "window/msg";
constexpr std::string_view kItemList = "window/itemList";
constexpr std::string_view kInput = "window/input";
constexpr std::string_view kInputPicture = "window/input/Picture";
constexpr std::string_view kYesButton = "window/yesBtn";
constexpr std::string_view kNoButton = "window/noBtn";
constexpr std::string_view kConfirmButton = "window/confirmBtn";

struct BoxLayout {
  Vec2 size;
  Vec2 messagePosition;
  Vec2 messageSize;
};

constexpr BoxLayout kCompactLayout{{584, 433}, {0, 89}, {500, 150}};
constexpr BoxLayout kDialogLayout{{584, 400}, {0, 0}, {500, 300}};

constexpr std::chrono::milliseconds kLoadingDelay{500};

void Apply(const BoxLayout& layout, const engine::Node& window) {
  window.Get(kBox).GetRect().SetSize(layout.size);
  engine::RectTransform& message = window.Get(kMessage).GetRect();
  message.SetAnchoredPosition(layout.messagePosition);
  message.SetSize(layout.messageSize);
}

}  // namespace

void TipsNode::Handle::EndMask() const {
  // If a mask opened as number 1, closing makes it 2 and the next popup 3. The old handle still
  // holds 1 and leaves that popup alone.
  if (_window && _window->_popup == _popup) _window->CloseTips();
}

TipsNode::Handle TipsNode::Mask(float endTime) {
  Reset(/*isLoading=*/true);
  // Fractions are cut, so 5.9 stands for 5 seconds.
  _closeTipsTask = UIManager::NewTask(this, TaskHelper::Seconds(std::trunc(endTime)), [this] { CloseTips(); });
  return Handle(*this);
}

TipsNode::Handle TipsNode::Loading(std::string_view text, float endTime) {
  // Mask comes first: its reset hides the indicator and cancels earlier tasks, and its timer also
  // limits this popup.
  const Handle handle = Mask(endTime);
  GetNode().Get<engine::Text>(kLoadingText).SetText(text);
  // A wait that ends within the delay never shows the indicator, because closing cancels this
  // task.
  _openLoadingTask = UIManager::NewTask(this, kLoadingDelay, [this] {
    for (const std::string_view part : {kLoading, kBlackMask, kMessage}) GetNode().Get(part).SetActive(true);
  });
  return handle;
}

void TipsNode::Alert(engine::Owner owner, std::string_view text, Action action, bool maskClose) {
  OpenBox(text, Buttons::Confirm);
  // Made after OpenBox, so it carries this box's number. The button and the backdrop share it, and
  // whichever is tapped first makes the other's copy ineffective.
  const Action confirm = CloseThen(owner, std::move(action));
  Utils::Btn(this, GetNode().Get(kConfirmButton), confirm);
  if (maskClose) Extend::Btn(this, GetNode().Get(kBlackMask), confirm);
}

void TipsNode::Confirm(engine::Owner owner, std::string_view text, Action confirm, Action cancel) {
  OpenBox(text, Buttons::YesAndNo);
  Utils::Btn(this, GetNode().Get(kYesButton), CloseThen(owner, std::move(confirm)));
  Utils::Btn(this, GetNode().Get(kNoButton), CloseThen(owner, std::move(cancel)));
}

void TipsNode::InputWindows(engine::Owner owner, std::string_view text, std::string_view placeholder,
                            InputAction confirm, InputAction cancel) {
  const engine::Ref<engine::InputField> field = GetNode().Get<engine::InputField>(kInput);
  // Opens an ordinary box first; its empty action on the yes button is replaced below. The cancel
  // action runs after the window has closed and can still read the field, since closing does not
  // clear it.
  Confirm(owner, text, nullptr, [field, cancel = std::move(cancel)] {
    if (cancel) cancel(field->GetText());
  });
  field->GetNode().SetActive(true);
  field->Placeholder()->SetText(placeholder);
  // Removes what was typed into this window before, which a cancelled box leaves behind.
  field->SetText("");
  engine::ThePointers().Select(&field->GetNode());
  GetNode().Get(kInputPicture).SetActive(text.empty());  // It stands where the message would.

  Utils::Btn(this, GetNode().Get(kYesButton), [this, popup = _popup, owner, field, confirm = std::move(confirm)] {
    // Unlike in other boxes, the function runs while the box is open, as its answer decides
    // whether to close. If the owner is gone or there is no function, the box just closes.
    if (popup != _popup || (owner && confirm && !confirm(field->GetText()))) return;
    field->SetText("");
    CloseTips();
  });
}

void TipsNode::CloseTips() {
  // Ends the popup before the window goes back to the pool, so no timer of this one can close the
  // next user's popup.
  EndPopup();
  GetNode().SetActive(false);
  _manager->ReturnNode(*this);
}

void TipsNode::Reset(bool isLoading) {
  EndPopup();
  engine::Node& window = GetNode();
  window.SetAsLastSibling();
  Apply(kCompactLayout, window);
  // A mask and a loading popup both start with nothing visible; a box shows its backdrop at once.
  for (const std::string_view part : {kBlackMask, kBox}) window.Get(part).SetActive(!isLoading);
  for (const std::string_view part : {kItemList, kInput, kLoading}) window.Get(part).SetActive(false);
  window.SetActive(true);
  // Reported last, when the window is fully set up, as this may notify listeners.
  _manager->Opened(*this);
}

void TipsNode::OpenBox(std::string_view text, Buttons buttons) {
  Reset(/*isLoading=*/false);
  const engine::Node& window = GetNode();
  // Has to follow Reset, which applies the compact layout.
  Apply(kDialogLayout, window);
  window.Get<engine::Text>(kMessage).SetText(text);
  window.Get(kConfirmButton).SetActive(buttons == Buttons::Confirm);
  window.Get(kYesButton).SetActive(buttons == Buttons::YesAndNo);
  window.Get(kNoButton).SetActive(buttons == Buttons::YesAndNo);
}

// Two buttons may be tapped within one punch; only the first gets to answer.
TipsNode::Action TipsNode::CloseThen(engine::Owner owner, Action action) {
  return [this, popup = _popup, action = engine::Callback<>(owner, std::move(action))] {
    if (popup != _popup) return;
    // Closing first frees the window, so the action may open another popup, even in this same
    // window.
    CloseTips();
    action();
  };
}

// Leaves nothing of the current popup that could act on the next.
void TipsNode::EndPopup() {
  // Raised at the beginning as well as at the end, so a popup that replaces another without a
  // close also makes the old handles and buttons ineffective.
  ++_popup;
  _openLoadingTask.Cancel();
  _closeTipsTask.Cancel();
  // An empty action disables the backdrop's button. Otherwise a tap beside a later box would still
  // reach the action of an earlier alert.
  Extend::Btn(this, GetNode().Get(kBlackMask), nullptr);
}
