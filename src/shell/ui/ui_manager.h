#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/callback.h"
#include "engine/scene/node.h"
#include "foundation/task_helper.h"

class AdHelper;

// Sits on the game scene's root canvas. Its creation starts the scene: ads, timers, the welcome page, the music, the
// autosave and the cheat detectors. From then on it serves the screens and the run, and saves when the game quits.
//
// Template fields: "loadingPage", a node with an Image and a filled Image at "bar/val".
class UIManager final : public engine::Component {
 public:
  enum class UIType { Intensify, Main, WelcomePage, PlayerCanvas, Option };

  // Empty until the game scene starts; GetInstance then throws MissingObject.
  static inline engine::Ref<UIManager> instance;
  static UIManager& GetInstance() { return *instance; }

  // The main pages. Registering replaces the type's earlier page, and with `fade` hides the new one.
  static void SetUI(engine::Node& page, UIType type, bool fade);
  static void OpenPanel(UIType type);
  static void ClosePanel(UIType type);
  static engine::Node* GetUI(UIType type);
  template <class T>
  static T* GetUI(UIType type) {
    const engine::Node* page = GetUI(type);
    return page ? page->Find<T>() : nullptr;
  }

  // Plays the effect "etc_p/" + name; with a limit, at most once in so many seconds of a run.
  static void PlayAudioClip(std::string_view name, int limitSec = 0);

  // A silent source of the pool, at the player's effect volume.
  static engine::AudioSource& GetAudioSource();

  // Timers on real time.
  static TaskHelper::GameTaskCell NewTask(engine::Owner owner, TaskHelper::Mills wait, TaskHelper::Action call);
  static TaskHelper::GameTaskCell NewRoundTask(engine::Owner owner, TaskHelper::Mills gap,
                                               TaskHelper::RoundAction call);

  // The gate that every rewarded ad passes: one a minute, or 20 seconds after a failure. Without an error action a
  // failure is shown in a message box. A video that is closed early calls neither action.
  void GetAd(engine::Owner owner, std::function<void()> reward, std::string adName,
             std::function<void(const std::string&)> onError = {});

  // The loading bar. When all announced steps are complete, `completLoading` runs once.
  void AnnounceLoadingStep() { ++loadingCnt; }
  void CompleteLoadingStep();
  void CloseLoading();

  void Expose(engine::Fields& fields) override;
  void OnQuit() override;

  engine::Ref<engine::Node> root;
  engine::Ref<AdHelper> ad;
  engine::Ref<engine::AudioSource> bgAudio;
  static inline engine::Ref<TaskHelper> taskHelper;

  engine::Ref<engine::Node> loadingPage;
  int loadingCnt = 0;
  int completeCnt = 0;
  engine::Callback<> completLoading;

  std::int64_t lastClickATime = 0;  // Unix seconds of the last ad.

 private:
  void OnCreate() override;

  void SetUpAds();
  void StartMusic();
  void TellWhetherSaving();

  bool _isToldSaving = true;  // What the player knows: that the game's progress is being stored.
};
