/*
 * Turns a tap into a sound, an optional punch and then the bound action. The button is enabled
 * only while there is an action and no punch is running, and each change of either goes through
 * EnableIfReady.
 */
#include "shell/ui/button_binding.h"

#include <utility>

#include "engine/tween/motions.h"
#include "gamedata/save/data_base.h"
#include "shell/resources/resources_loader.h"
#include "shell/ui/ui_manager.h"

namespace {

constexpr engine::Vec3 kClickPunchScale{0.1f, 0.1f, 0.1f};
constexpr float kClickPunchSeconds = 0.05f;

}  // namespace

void ButtonBinding::Bind(engine::Owner owner, std::function<void()> action, Style style) {
  auto* button = GetNode().Find<engine::Button>();
  // A button that Unset has marked for destruction is passed over, and a fresh one is added.
  if (!_button) _button = button && button != _unsetButton.get() ? *button : GetNode().Add<engine::Button>();
  _action = {owner, std::move(action)};
  _style = style;
  _button->onClick.Replace(this, [this] { Click(); });
  EnableIfReady();
}

void ButtonBinding::Unset() {
  _unsetButton = _button ? _button.get() : GetNode().Find<engine::Button>();
  _button = nullptr;
  if (!_unsetButton) return;
  _unsetButton->SetEnabled(false);
  _unsetButton->Destroy();
}

void ButtonBinding::Click() {
  _style == Style::Plain ? PlayOwnSound() : UIManager::PlayAudioClip("click");
  _style == Style::Immediate ? _action() : Punch();
}

void ButtonBinding::PlayOwnSound() const {
  auto* source = GetNode().Find<engine::AudioSource>();
  if (!source) {
    source = &GetNode().Add<engine::AudioSource>();
    source->clip = ResourcesLoader::Load<engine::AudioClip>("etc_p/click");
    source->playOnEnable = false;
  }
  source->SetVolume(DataBase::GetRoleData().Voice);
  source->Play();
}

// A punch that is killed loses its tap, but the button always recovers.
void ButtonBinding::Punch() {
  _restScale = _style == Style::Plain ? engine::Vec3(1) : GetNode().LocalScale();
  _isPunching = true;
  EnableIfReady();
  // The action is copied, so a Bind during the punch does not change what this tap runs. Recover
  // comes first, so that the action finds the button enabled and at its resting scale.
  const auto complete = [this, action = _action] {
    Recover();
    action();
  };
  engine::PunchScale(GetNode(), kClickPunchScale, kClickPunchSeconds)
      .IgnorePauseAll()
      .OnComplete(this, complete)
      .OnEnd(this, [this] { Recover(); });
}

void ButtonBinding::Recover() {
  // Both OnComplete and OnEnd lead here. The flag lets only the first through; a second would undo
  // a scale that the action has set.
  if (!std::exchange(_isPunching, false)) return;
  GetNode().SetLocalScale(_restScale);
  EnableIfReady();
}

void ButtonBinding::EnableIfReady() const {
  if (_button) _button->SetEnabled(_action && !_isPunching);
}
