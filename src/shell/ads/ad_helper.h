#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

// Drives the advertising SDK: keeps one rewarded video loaded, with a limited number of attempts, and shows it. The
// SDK's answers are handed to the main thread, so every action given here runs there. Screens go through
// UIManager::GetAd or Extend::CreateAd.
class AdHelper final : public engine::Component {
 public:
  using ErrorAction = std::function<void(const std::string&)>;

  static inline engine::Ref<AdHelper> instance;

  // Settings, which may be given before the component exists.
  static void AppId(const std::string& id);
  static void AppName(const std::string& name);
  static void UnitID(std::string id);
  static void OnCached(engine::Owner owner, std::function<void()> action);
  static void ListenError(engine::Owner owner, ErrorAction action);

  // Starts the SDK, and with it the reloading.
  static void InitSDK();

  // Shows the loaded video; the reward follows if the viewer earns it. Without a video the error action runs at once.
  void ShowAd(engine::Owner owner, std::function<void()> reward, const ErrorAction& onError);
  void loadAd();

  // Runs once, when the video that is being shown leaves the screen.
  engine::Callback<> onClosed;

 private:
  static constexpr int kAttempts = 5;

  void OnCreate() override { instance = this; }
  void OnStart() override;
  void Update(float seconds) override;

  void Verified();
  void Cached();

  engine::Callback<> _played;
  std::int64_t _lastLoadTime = 0;    // Unix seconds; 0 while a video is wanted.
  std::int64_t _lastInvokeTime = 0;  // Unix seconds of the last reload.
  int _retryTime = kAttempts;        // Reloads left.
};
