#include "hotupdate/update/hot_update.h"

#include <fmt/core.h>

#include "engine/loop/application.h"
#include "engine/ports/device.h"
#include "engine/ports/http.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "foundation/build_settings.h"
#include "foundation/utils/numbers.h"
#include "hotupdate/update/asset_bundle_loader.h"

namespace ScriptBridge {
namespace {

constexpr std::string_view kDownloadPath = "/download/talvik";
constexpr int kGameScene = 1;
constexpr std::int64_t kKilobyte = 1024;
constexpr std::int64_t kMegabyte = 1024 * kKilobyte;

// What the progress line says behind the dialog, whichever step has failed: nothing goes on until the player answers.
constexpr std::string_view kFailed = "更新失败";

// The built-in server serves the shipped folder itself, so what it lacks the install has lost, and no network helps.
constexpr std::string_view kDamagedInstall = "游戏文件已损坏。\n请重新安装游戏。";

}  // namespace

std::string HotUpdate::Convert(std::int64_t speed) {
  const auto& statistics = engine::Service<DownloadStatistics>();
  const auto line = [&](std::int64_t count, char unit) {
    return fmt::format("下载速率: ({}/{} )  {} {}/s", UtilsExtend::NumShow(statistics.downloadSize),
                       UtilsExtend::NumShow(statistics.curDataSize), count, unit);
  };
  if (speed < kKilobyte) return line(speed, 'b');
  return speed < kMegabyte ? line(speed / kKilobyte, 'k') : line(speed / kMegabyte, 'm');
}

void HotUpdate::OnStart() {
  const engine::Node& screen = GetNode();
  _progressImage = screen.Get<engine::Image>("pgsDownloader/val");
  _progressText = screen.Get<engine::Text>("pgsDownloader/txtProgress");
  _speedText = screen.Get<engine::Text>("pgsDownloader/txtSpeed");
  _progressImage->fillAmount = 0;
  _workingText = _progressText->GetText();

  _dialog = screen.Get("Dialog");
  _dialog->Get<engine::Button>("btnOk").onClick.Replace(this, [this] {
    _tryContinue = true;
    _dialog->SetActive(false);
    _progressText->SetText(_workingText);
  });
  _dialog->Get<engine::Button>("btnCancel").onClick.Connect(this, [this] { FailForGood(); });
  if (engine::Service<BuildSettings>().isDownloadServerBuiltIn) {
    _dialog->Get<engine::Text>("Message").SetText(std::string(kDamagedInstall));
  }

  _assetBundleUpdate.emplace(fmt::format("{}{}", engine::Service<BuildSettings>().downloadServer, kDownloadPath),
                             engine::FileUrl(engine::TheDevice().application.shippedFolder));
  engine::StartCoroutine(this, Run());
}

void HotUpdate::Update(float) {
  const std::int64_t speed = engine::Service<DownloadStatistics>().downloadSpeed;
  if (speed == 0 || _dialog->IsActive()) return;  // Behind the dialog, nothing is being downloaded.
  _speedText->GetNode().SetActive(true);
  _speedText->SetText(Convert(speed));
}

engine::Coroutine HotUpdate::Run() {
  engine::Coroutine update = _assetBundleUpdate->Start({
      .onUpdate = [this](const LoadingItem& progress) { ShowProgress(progress); },
      .onComplete = [] { engine::TheScene().Load(kGameScene); },
      .onException = [this](const std::string& error) { AskToRetry(error); },
  });
  try {
    co_await update;
  } catch (const std::exception& error) {
    // Such as a set of bundles that lacks what the game scene needs. It must not be taken from the cache again.
    StoredManifest::Forget();
    engine::App().Fail(fmt::format("the update cannot be used: {}", error.what()));
  }
}

void HotUpdate::OnQuit() {
  if (_dialog && _dialog->IsActive()) FailForGood();
}

void HotUpdate::ShowProgress(const LoadingItem& progress) {
  const float share = static_cast<float>(progress.Index + 1) / static_cast<float>(progress.Length);
  _progressImage->fillAmount = share;
  _workingText = fmt::format("加载中 {}%", UtilsExtend::DotLeft(share * 100, 1));
  _progressText->SetText(_workingText);
}

void HotUpdate::AskToRetry(const std::string& error) {
  engine::LogInfo(error);
  _lastError = error;
  _tryContinue = false;
  _dialog->SetActive(true);
  _progressText->SetText(std::string(kFailed));
  _speedText->GetNode().SetActive(false);
  _assetBundleUpdate->TryContinue = [this] { return _tryContinue; };
}

void HotUpdate::FailForGood() {
  if (!engine::App().failure.empty()) return;
  engine::App().Fail(engine::Service<BuildSettings>().isDownloadServerBuiltIn
                         ? fmt::format("the game's files are damaged, and it must be installed again: {}", _lastError)
                         : fmt::format("the update failed: {}", _lastError));
}

}  // namespace ScriptBridge
