#pragma once

#include <optional>
#include <string>

#include "engine/core/coroutine.h"
#include "engine/ports/ad_sdk.h"
#include "engine/scene/node.h"
#include "platform/java/desktop_java.h"

namespace platform {

// Stands in for the advertising SDK. Its videos load at once, and each is a card over the whole screen that counts down
// and then earns the reward; closing the card early earns nothing.
class DesktopAdSdk final : public engine::AdSdk {
 public:
  static constexpr int kCardSeconds = 3;

  // Fills in the SDK's Java class.
  explicit DesktopAdSdk(JavaStandIn& applicationClass);

  void SetCallbacks(Callbacks given) override { callbacks = std::move(given); }
  void Load(const std::string& unit) override;
  bool IsLoaded() const override { return _isLoaded; }
  void Show() override;

  // While this is set, loads fail with its text.
  std::optional<std::string> loadError;

  // What the game has told it. Calling a callback answers the game as the SDK could, from whichever thread.
  std::string unitId;
  Callbacks callbacks;
  bool isInitialized = false;
  int loadRequests = 0;

 private:
  engine::Coroutine CountDown(engine::Ref<engine::Node> card);

  bool _isLoaded = false;
};

}  // namespace platform
