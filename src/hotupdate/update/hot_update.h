#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hotupdate/update/asset_bundle_update.h"

namespace ScriptBridge {

// The update screen. It runs the update, shows its progress and its speed, asks the player whether to try a failed step
// again, and loads the game scene when every bundle is open. A player who leaves instead ends a start that failed.
class HotUpdate final : public engine::Component {
 public:
  // The speed line for so many bytes a second, with the sizes of the current download.
  static std::string Convert(std::int64_t speed);

 private:
  void OnStart() override;
  void Update(float seconds) override;
  void OnQuit() override;

  engine::Coroutine Run();
  void ShowProgress(const LoadingItem& progress);
  void AskToRetry(const std::string& error);
  // Leaving the game while a step has failed is a failed start, which the program reports.
  void FailForGood();

  engine::Ref<engine::Image> _progressImage;
  engine::Ref<engine::Text> _progressText;
  engine::Ref<engine::Text> _speedText;
  engine::Ref<engine::Node> _dialog;
  bool _tryContinue = false;  // False while the dialog is open.
  std::string _lastError;     // Of the step that opened the dialog.
  std::string _workingText;   // What the progress line says while the update goes on, and again after a retry.
  std::optional<AssetBundleUpdate> _assetBundleUpdate;
};

}  // namespace ScriptBridge
