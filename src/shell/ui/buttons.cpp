/*
 * Gives Utils and Extend their button calls, all through one ButtonBinding per node. A tap goes
 * from the button's onClick to Click, which plays a sound and runs the action at once or after a
 * punch. Since GetOrAdd finds an earlier binding again, a second call on the same node replaces
 * its action and style.
 */
#include "engine/core/callback.h"
#include "engine/tween/motions.h"
#include "engine/widgets/button.h"
#include "gamedata/save/data_base.h"
#include "shell/resources/resources_loader.h"
#include "shell/ui/extend.h"
#include "shell/ui/ui_manager.h"
#include "shell/ui/utils.h"

namespace {

using Action = std::function<void()>;

constexpr engine::Vec3 kClickPunchScale{0.1f, 0.1f, 0.1f};
constexpr float kClickPunchSeconds = 0.05f;

// The one action of a bound button, and the sound and punch that come before it.
class ButtonBinding final : public engine::Component {
 public:
  enum class Style { Plain, Punched, Immediate };

  void Bind(engine::Owner owner, Action action, Style style) {
    auto* button = GetNode().Find<engine::Button>();
    if (!_button) _button = button && button != _unsetButton.get() ? *button : GetNode().Add<engine::Button>();
    _action = {owner, std::move(action)};
    _style = style;
    // Replace keeps a single listener for this binding, so binding again does not make one tap run
    // twice.
    _button->onClick.Replace(this, [this] { Click(); });
    EnableIfReady();
  }

  // The button stays on the node until the frame ends; a binding made meanwhile must not take it up again.
  void Unset() {
    // Without a bound button, one that the node already had is removed instead.
    _unsetButton = _button ? _button.get() : GetNode().Find<engine::Button>();
    _button = nullptr;
    if (!_unsetButton) return;
    // Destruction comes later, so this is what stops taps for the rest of the frame.
    _unsetButton->SetEnabled(false);
    _unsetButton->Destroy();
  }

 private:
  void Click() {
    _style == Style::Plain ? PlayOwnSound() : UIManager::PlayAudioClip("click");
    _style == Style::Immediate ? _action() : Punch();
  }

  void PlayOwnSound() const {
    auto* source = GetNode().Find<engine::AudioSource>();
    // Only a source made here gets the click clip; one that was already on the node plays its own.
    if (!source) {
      source = &GetNode().Add<engine::AudioSource>();
      source->clip = ResourcesLoader::Load<engine::AudioClip>("etc_p/click");
      source->playOnEnable = false;
    }
    // Read at every tap, so a changed volume setting takes effect at the next one.
    source->SetVolume(DataBase::GetRoleData().Voice);
    source->Play();
  }

  // A punch that is killed loses its tap, but the button always recovers.
  void Punch() {
    _restScale = _style == Style::Plain ? engine::Vec3(1) : GetNode().LocalScale();
    _isPunching = true;
    // Disabling the button keeps a second tap from starting another punch, which would take a
    // half-punched scale for the resting one.
    EnableIfReady();
    const auto complete = [this, action = _action] {
      Recover();
      action();
    };
    engine::PunchScale(GetNode(), kClickPunchScale, kClickPunchSeconds)
        .IgnorePauseAll()
        .OnComplete(this, complete)
        .OnEnd(this, [this] { Recover(); });
  }

  void Recover() {
    if (!std::exchange(_isPunching, false)) return;
    GetNode().SetLocalScale(_restScale);
    EnableIfReady();
  }

  void EnableIfReady() const {
    // An empty action leaves the button disabled, and after Unset there is none to enable.
    if (_button) _button->SetEnabled(_action && !_isPunching);
  }

  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Button> _unsetButton;
  engine::Callback<> _action;
  Style _style = Style::Plain;
  engine::Vec3 _restScale{1, 1, 1};
  bool _isPunching = false;
};

}  // namespace

void Utils::Btn(engine::Owner owner, engine::Node& node, Action action) {
  node.GetOrAdd<ButtonBinding>().Bind(owner, std::move(action), ButtonBinding::Style::Plain);
}

void Utils::ButtonUnset(engine::Node& node) { node.GetOrAdd<ButtonBinding>().Unset(); }

void Extend::Btn(engine::Owner owner, engine::Node& node, Action action, bool needAnimation) {
  using Style = ButtonBinding::Style;
  node.GetOrAdd<ButtonBinding>().Bind(owner, std::move(action), needAnimation ? Style::Punched : Style::Immediate);
}
