/*
 * Registers the game's shell for scripts: the UI manager with its timers and sounds, ads, popups,
 * button and layout helpers, and the frame animators. BindShell runs the four groups one after
 * another. Most entries are the compiled functions themselves. Small wrappers supply defaults for
 * arguments a script may leave out, turn lists of sprites into the shared form the animators take,
 * and turn returned references into pointers. The names, odd spellings included, are what scripts
 * call, so changing one breaks the scripts that use it.
 */
#include "engine/audio/audio_source.h"
#include "engine/widgets/layout.h"
#include "foundation/extend.h"
#include "hotupdate/script/bindings/binding.h"
#include "hotupdate/script/bindings/bindings.h"
#include "hotupdate/script/bindings/timer_units.h"
#include "protocol/net/socket_tcp.h"
#include "shell/ads/ad_helper.h"
#include "shell/ui/extend.h"
#include "shell/ui/reconnect_dialogs.h"
#include "shell/ui/src_animator.h"
#include "shell/ui/tips_manager.h"
#include "shell/ui/ui_manager.h"
#include "shell/ui/utils.h"

// The UI manager, popups, the UI's helpers, the frame animator and ads.
namespace ScriptBridge {
namespace {

using namespace engine;
using Action = std::function<void()>;

// Both SetClips bindings come through here. The sprites end up in one shared list that cannot be
// changed through the pointer, so holders can share it without copying. The parameter is taken by
// value and moved, so the caller's own list stays as it was.
SpriteList SpritesOf(std::vector<Ref<Sprite>> sprites) {
  return std::make_shared<const std::vector<Ref<Sprite>>>(std::move(sprites));
}

// NewTask and NewRoundTask go through InMills, because a script gives the wait as a number while
// the host wants TaskHelper::Mills: 1500 from a script becomes Mills(1500). The two differ in the
// type of callback, which is why the template names it as well as the function.
void BindManager(HostApi& api) {
  Enumeration<UIManager::UIType>(api, "UIManager.UIType", "Intensify Main WelcomePage PlayerCanvas Option");
  Class<UIManager, Component>(api, "UIManager")
      .MadeByHost()
      .Function("GetInstance", &UIManager::GetInstance)
      .Function("SetUI", &UIManager::SetUI)
      .Function("OpenPanel", &UIManager::OpenPanel)
      .Function("ClosePanel", &UIManager::ClosePanel)
      .Function("GetUI", [](UIManager::UIType type) { return UIManager::GetUI(type); })
      .Function("PlayAudioClip",
                [](std::string_view name, std::optional<int> limitSec) {
                  // Without a limit from the script the host gets 0, the same as if the script had
                  // passed 0 itself.
                  UIManager::PlayAudioClip(name, limitSec.value_or(0));
                })
      .Function("GetAudioSource", &UIManager::GetAudioSource)
      .Function("NewTask", &InMills<TaskHelper::Action, &UIManager::NewTask>)
      .Function("NewRoundTask", &InMills<TaskHelper::RoundAction, &UIManager::NewRoundTask>)
      .Function("GetAd", &UIManager::GetAd)
      .Function("AnnounceLoadingStep", &UIManager::AnnounceLoadingStep)
      .Function("CompleteLoadingStep", &UIManager::CompleteLoadingStep)
      .Function("CloseLoading", &UIManager::CloseLoading)
      .Field("root", &UIManager::root)
      .Field("ad", &UIManager::ad)
      .Field("bgAudio", &UIManager::bgAudio)
      .Field("loadingPage", &UIManager::loadingPage)
      .Field("completLoading", &UIManager::completLoading);
  // The base is Component, so scripts can also use what is bound for components, such as GetNode
  // and SetEnabled.
  Class<AdHelper, Component>(api, "AdHelper")
      .Function("AppId", &AdHelper::AppId)
      .Function("AppName", &AdHelper::AppName)
      .Function("UnitID", &AdHelper::UnitID)
      .Function("OnCached", &AdHelper::OnCached)
      .Function("ListenError", &AdHelper::ListenError)
      .Function("InitSDK", &AdHelper::InitSDK)
      .Function("ShowAd", &AdHelper::ShowAd)
      .Function("loadAd", &AdHelper::loadAd);
}

void BindPopups(HostApi& api) {
  // EndMask is the only thing a script can do with a handle.
  Class<TipsNode::Handle>(api, "TipsNode.Handle").Function("EndMask", &TipsNode::Handle::EndMask);
  // The popups are methods of the manager's instance, which scripts fetch with GetInstance. The
  // functions of ExtentOfTips below are called without one.
  Class<TipsManager>(api, "TipsManager")
      .Function("GetInstance", &TipsManager::GetInstance)
      .Function("FloatMsg", &TipsManager::FloatMsg)
      .Function("Mask", &TipsManager::Mask)
      .Function("Loading", &TipsManager::Loading)
      .Function("Alert", &TipsManager::Alert)
      .Function("Confirm", &TipsManager::Confirm)
      .Function("InputWindows", &TipsManager::InputWindows);
  // Fly uses red when no colour is given. Alert is registered twice under one name: one form takes
  // just the line, the other an owner, the line, an action and whether the mask closes it. The two
  // differ in the number of arguments, which has to remain so for a call to be told apart.
  Binding(api, "ExtentOfTips")
      .Function("Fly", [](std::string_view line,
                          std::optional<Color> color) { ExtentOfTips::Fly(line, color.value_or(kRed)); })
      .Function("Alert", [](std::string_view line) { ExtentOfTips::Alert(line); })
      .Function("Alert", [](Owner owner, std::string_view line, Action action,
                            bool maskClose) { ExtentOfTips::Alert(owner, line, action, maskClose); })
      .Function("Confirm", &ExtentOfTips::Confirm);
}

// Plays the button's animation unless the script passes false: nil and a missing argument both
// count as true. The wrapper is needed because an optional argument has to be resolved before the
// compiled function is called.
void Btn(Owner owner, Node& node, Action action, std::optional<bool> needAnimation) {
  Extend::Btn(owner, node, std::move(action), needAnimation.value_or(true));
}

// Btn, AddBtnEvent and ButtonEvent are three names for the one wrapper above, so a change to it
// reaches all of them. SplitAttribute converts its result to a tuple of two ints, a form that is
// spelled out for the binding.
void BindUiHelpers(HostApi& api) {
  Binding(api, "Extend")
      .Function("Btn", &Btn)
      .Function("AddBtnEvent", &Btn)
      .Function("ButtonEvent", &Btn)
      .Function("UIAnimation_Move", &Extend::UIAnimation_Move)
      .Function("UIAnimation_Rotate", &Extend::UIAnimation_Rotate)
      .Function("SetOnRedDot", &Extend::SetOnRedDot)
      .Function("SetRedDotOff", &Extend::SetRedDotOff)
      .Function("SetOnLock", &Extend::SetOnLock)
      .Function("SetLockOff", &Extend::SetLockOff)
      .Function("StarColor", &Extend::StarColor)
      .Function("StarColorText", &Extend::StarColorText)
      .Function("SkillTypeText", &Extend::SkillTypeText)
      .Function("CaptureOne", &Extend::CaptureOne)
      .Function("ClearCloneName", &Extend::ClearCloneName)
      .Function("Path", &Extend::Path)
      .Function("Coefficient", &Extend::Coefficient)
      .Function("CreateAd", &Extend::CreateAd)
      .Function("RegisterErrorMsg", &Extend::RegisterErrorMsg)
      .Function("SplitAttribute",
                [](std::string_view text) { return std::tuple<int, int>(Extend::SplitAttribute(text)); });
  // Btn and AddBtnEvent here are Utils::Btn, not the wrapper used for Extend, so the default for
  // the animation does not apply to them. Find and GetChild are wrapped in lambdas that fix the
  // types of their arguments.
  Binding(api, "Utils")
      .Function("Find", [](const Node& parent, std::string_view path) { return Utils::Find(parent, path); })
      .Function("GetChild", [](const Node& parent, int index) { return Utils::GetChild(parent, index); })
      .Function("GetCanvas", &Utils::GetCanvas)
      .Function("Btn", &Utils::Btn)
      .Function("AddBtnEvent", &Utils::Btn)
      .Function("ButtonUnset", &Utils::ButtonUnset)
      .Function("UIAnimation", &Utils::UIAnimation)
      .Function("GenerateAutoId", &Utils::GenerateAutoId)
      .Function("SetContentHeight", &Utils::SetContentHeight);
}

// SetClips and setNativeSize return the address of the reference the animator gives back, so
// scripts can chain further calls on it.
void BindAnimator(HostApi& api) {
  Class<SrcAnimator, Component>(api, "SrcAnimator")
      .Function("SetClips", [](SrcAnimator& animator, std::vector<Ref<Sprite>> frames, int speed,
                               bool loop) { return &animator.SetClips(SpritesOf(frames), speed, loop); })
      .Function("SetSpeed", &SrcAnimator::SetSpeed)
      .Function("Loop", &SrcAnimator::Loop)
      .Function("ClipsCount", &SrcAnimator::ClipsCount)
      .Function("SetPath", &SrcAnimator::SetPath)
      .Function("InitState", &SrcAnimator::InitState)
      .Function("OnEvent", &SrcAnimator::OnEvent)
      .Function("OnComplete", &SrcAnimator::OnComplete)
      .Function("OnHalf", &SrcAnimator::OnHalf)
      .Function("setNativeSize", [](SrcAnimator& animator, const Value& scale) {
        // A script may pass a vector or a plain number. A host object is converted to Vec3;
        // anything else is read as a float, from which a Vec3 is built.
        return &animator.setNativeSize(scale.IfHostObject() ? FromValue<Vec3>(scale) : Vec3(FromValue<float>(scale)));
      });
  // SetClips returns nothing here, so unlike the animator's it cannot be chained. The anima field
  // gives scripts access to the member of that name.
  Class<FadeShow, Component>(api, "FadeShow")
      .Function("SetClips", [](FadeShow& show, std::vector<Ref<Sprite>> sprites) { show.SetClips(SpritesOf(sprites)); })
      .Field("anima", &FadeShow::anima);
}

}  // namespace

// The classes registered here name Component as their base, which BindScene registers.
void BindShell(HostApi& api) {
  BindManager(api);
  BindPopups(api);
  BindUiHelpers(api);
  BindAnimator(api);
}

}  // namespace ScriptBridge
