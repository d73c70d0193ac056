/*
 * Keeps the game scene's shared services on one component: page look-up, sounds, rewarded ads, the
 * loading bar and saving. OnCreate publishes `instance`, sets up ads, audio and timers, and only
 * then loads the welcome page and starts the autosave. Pages and the sound path buffer live in
 * engine services, so the static methods reach them without an instance. GetAd measures its wait
 * from lastClickATime, which its reward and failure callbacks write.
 */
#include "shell/ui/ui_manager.h"

#include <algorithm>
#include <chrono>
#include <map>

#include <fmt/core.h>

#include "engine/guard/detectors.h"
#include "engine/loop/application.h"
#include "engine/ports/minor_protection.h"
#include "engine/tween/motions.h"
#include "engine/ui/image.h"
#include "foundation/build_settings.h"
#include "foundation/utils/random.h"
#include "foundation/utils/time.h"
#include "gamedata/global_config.h"
#include "gamedata/save/data_base.h"
#include "protocol/net/log_push.h"
#include "protocol/net/net_ui.h"
#include "shell/ads/ad_helper.h"
#include "shell/resources/resources_loader.h"
#include "shell/ui/tips_manager.h"

namespace {

using engine::Node;

constexpr int kTweenCapacity = 1200;
constexpr int kSequenceCapacity = 100;
constexpr std::chrono::milliseconds kAutosaveGap{30'000};

constexpr int kUnannouncedLoadingSteps = 5;  // Keeps a finished bar short of full.
constexpr float kLoadingStepSeconds = 0.2f;
constexpr float kLoadingFadeSeconds = 1;

constexpr std::int64_t kSecondsAfterAd = 60;
constexpr std::int64_t kSecondsAfterFailure = 20;
constexpr float kLoadingAdSeconds = 5;

struct Pages {
  std::map<UIManager::UIType, engine::Ref<Node>> uiList;
};

// Keeps its capacity, so that playing a sound allocates nothing.
struct ClipPath {
  std::string text;
};

// The popups, as the network clients see them.
class PopupNetUi final : public NetUi {
 public:
  engine::Owner TaskOwner() override { return UIManager::instance; }

  EndMask Loading(const std::string& tips, float endSeconds) override {
    return [popup = TipsManager::GetInstance().Loading(tips, endSeconds)] { popup.EndMask(); };
  }

  void Fly(const std::string& line) override { ExtentOfTips::Fly(line); }
  void Alert(const std::string& line) override { ExtentOfTips::Alert(line); }
};

void ShowPage(UIManager::UIType type, bool shown) {
  Node* page = UIManager::GetUI(type);
  page ? page->SetActive(shown) : engine::LogError("ui not found ");
}

void StartCheatDetectors() {
  Node& node = Node::Create("AntiCheat");
  const auto quit = [] { engine::App().Quit(); };
  node.Add<engine::TamperDetector>().onDetected.Connect(node, quit);
  node.Add<engine::SpeedHackDetector>().onDetected.Connect(node, quit);
}

}  // namespace

void UIManager::SetUI(Node& page, UIType type, bool fade) {
  engine::Service<Pages>().uiList[type] = page;
  // The type's earlier page is only forgotten, not hidden, so whoever replaces a visible page must
  // hide it first.
  if (fade) page.SetActive(false);
}

void UIManager::OpenPanel(UIType type) { ShowPage(type, true); }

void UIManager::ClosePanel(UIType type) { ShowPage(type, false); }

// Looking up a type that was never registered adds an empty entry and gives null, which callers
// have to check.
Node* UIManager::GetUI(UIType type) { return engine::Service<Pages>().uiList[type].get(); }

void UIManager::PlayAudioClip(std::string_view name, int limitSec) {
  std::string& path = engine::Service<ClipPath>().text;
  if (limitSec > 0) {
    // The limit is kept under the bare name, and a value above zero mutes the effect. The buffer
    // serves first as this key and then as the path, so `name` must not point into it.
    int& secondsLeft = GlobalConfig::AudioLimitDic[path.assign(name)];
    if (secondsLeft > 0) return;
    secondsLeft = limitSec;
  }
  engine::AudioSource& source = GetAudioSource();
  source.clip = ResourcesLoader::Load<engine::AudioClip>(path.assign("etc_p/").append(name));
  source.Play();
}

engine::AudioSource& UIManager::GetAudioSource() {
  engine::AudioSource& source = TaskHelper::GetAudioSource();
  source.SetVolume(DataBase::GetRoleData().Voice);
  return source;
}

TaskHelper::GameTaskCell UIManager::NewTask(engine::Owner owner, TaskHelper::Mills wait, TaskHelper::Action call) {
  return TaskHelper::NewTask(owner, wait, std::move(call));
}

TaskHelper::GameTaskCell UIManager::NewRoundTask(engine::Owner owner, TaskHelper::Mills gap,
                                                 TaskHelper::RoundAction call) {
  return TaskHelper::NewRoundTask(owner, gap, std::move(call));
}

void UIManager::GetAd(engine::Owner owner, std::function<void()> reward, std::string adName,
                      AdHelper::ErrorAction onError) {
  const std::int64_t now = UtilsExtend::CurTimeOfSeconds();
  lastClickATime = std::min(lastClickATime, now);  // A clock that was set back must not add to the wait.
  // With the last ad at second 1000 and a call at 1045, 1000 + 60 - 1045 leaves 15 seconds to
  // wait. From 1060 on nothing is left and the ad is requested.
  const std::int64_t secondsToWait = lastClickATime + kSecondsAfterAd - now;
  if (secondsToWait > 0) return ExtentOfTips::Fly(fmt::format("请等待{}秒", secondsToWait));

  const TipsNode::Handle loading = TipsManager::GetInstance().Loading("加载广告ing", kLoadingAdSeconds);
  const auto pay = [this, loading, reward = engine::Callback<>(owner, std::move(reward)), adName = std::move(adName)] {
    // The new wait starts and the mask is lifted before the reward runs, so nothing the reward
    // does can hold them up.
    lastClickATime = UtilsExtend::CurTimeOfSeconds();
    loading.EndMask();
    engine::RunGuarded(reward);
    LogPush::NewLog(LogPush::LogType::AdWatch, [adName](LogPush::LogBean& log) { log.Message = adName; });
  };
  const auto fail = [this, loading, owner, onError = std::move(onError)](const std::string& text) {
    // Dates the last ad 40 seconds back: a failure at 1000 stores 960, so the next ad is allowed
    // from 1020.
    lastClickATime = UtilsExtend::CurTimeOfSeconds() - (kSecondsAfterAd - kSecondsAfterFailure);
    TaskHelper::NewTask(this, [loading, owner, onError, text] {
      loading.EndMask();
      // This comes before the owner check, so without an error action the alert appears whatever
      // became of the owner.
      if (!onError) return ExtentOfTips::Alert(text);
      if (owner) onError(text);
    });
  };
  // Leaves lastClickATime alone, so a video closed early starts no new wait.
  ad->onClosed = {this, [loading] { loading.EndMask(); }};  // Or a video closed early would leave it standing.
  ad->ShowAd(this, pay, fail);
}

void UIManager::CompleteLoadingStep() {
  ++completeCnt;
  auto& bar = loadingPage->Get<engine::Image>("bar/val");
  // With 20 steps announced, the fifth gives 5 / 25 = 0.2 and the last 20 / 25 = 0.8.
  const float fill = static_cast<float>(completeCnt) / static_cast<float>(loadingCnt + kUnannouncedLoadingSteps);
  // The tween of the step before may still be running and would pull the bar towards its older
  // value.
  engine::TheTweens().KillAllOf(bar);
  engine::AnimateTo(bar, &engine::Image::fillAmount, fill, kLoadingStepSeconds);
  // Further steps must be announced before the earlier ones are all complete. With one announced
  // and one complete, the callback runs at once and a later step begins a new count.
  if (completeCnt < loadingCnt) return;

  completLoading.CallOnce();
  loadingCnt = completeCnt = 0;
}

void UIManager::CloseLoading() {
  auto& picture = loadingPage->Get<engine::Image>();
  engine::Fade(picture, 0, kLoadingFadeSeconds).OnComplete(picture, [&picture] {
    // The fade leaves the picture transparent, so its colour is restored for the next time the
    // page is shown.
    picture.color = engine::kWhite;
    picture.GetNode().SetActive(false);
  });
}

void UIManager::Expose(engine::Fields& fields) { fields("loadingPage", loadingPage); }

void UIManager::OnQuit() {
  if (engine::Service<BuildSettings>().HasLoginMarker()) {
    // Guarded, so that a failure here cannot keep the save below from running.
    engine::RunGuarded([] { engine::Service<engine::MinorProtection>().LeaveGame(); });
  }
  DataBase::Save();
  // The program tells, as it ends, that what was played since the last good save is lost.
  if (const auto failure = DataBase::SaveFailure(); failure && engine::App().failure.empty()) {
    engine::App().Fail(fmt::format("the game could not be saved: {}", *failure));
  }
}

void UIManager::OnCreate() {
  // Comes first, because the popups provided next name `instance` as the owner of their tasks.
  instance = this;
  engine::Provide<NetUi>(std::make_unique<PopupNetUi>());
  SetUpAds();
  bgAudio = GetNode().Add<engine::AudioSource>();
  engine::App().verticalSync = false;
  engine::TheTweens().Reserve(kTweenCapacity, kSequenceCapacity);
  taskHelper = GetNode().Add<TaskHelper>();
  engine::App().keepScreenAwake = true;
  root = GetNode();

  // Without its first page the game is of little use, but it still has to save.
  engine::RunGuarded([this] { ResourcesLoader::Instantiate("WelcomePage", root.get()); });

  StartMusic();
  NewRoundTask(this, kAutosaveGap, [this](TaskHelper::GameTaskCell) {
    DataBase::Save();
    TellWhetherSaving();
  });
  UtilsExtend::RandomName(true);  // Builds the name tables ahead of their first use.
  StartCheatDetectors();
  // Has to follow StartMusic, which sets the volume to 0.
  bgAudio->SetVolume(DataBase::GetRoleData().BgVoice);
  // A root scaled to 0.01 gives a rate of 100. The scale must not be zero.
  GlobalConfig::screenWorldRate = 1 / GetNode().Root().LocalScale().x;
  TellWhetherSaving();  // Settings that cannot be written are known from the start.
}

// Once when progress stops being stored, and once when it is stored again; not at every autosave.
void UIManager::TellWhetherSaving() {
  const bool isSaving = !DataBase::SaveFailure();
  // The flag starts as true, so a healthy start says nothing, while a failure at the start raises
  // the alert at once.
  if (isSaving == _isToldSaving) return;
  _isToldSaving = isSaving;
  isSaving ? ExtentOfTips::Fly("游戏进度已恢复保存") : ExtentOfTips::Alert("游戏进度无法保存，请检查设备存储");
}

void UIManager::SetUpAds() {
  const BuildSettings& settings = engine::Service<BuildSettings>();
  AdHelper::AppId(settings.adAppId);
  AdHelper::AppName("Talvek");
  AdHelper::UnitID(settings.adUnitId);
  AdHelper::OnCached(this, [] {});
  ad = GetNode().Add<AdHelper>();
}

void UIManager::StartMusic() {
  bgAudio->clip = ResourcesLoader::Load<engine::AudioClip>("etc_p/背景音乐");
  bgAudio->SetVolume(0);  // Until the player's own volume is known.
  bgAudio->SetLoop(true);
  bgAudio->Play();
}
