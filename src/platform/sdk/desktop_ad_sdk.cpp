#include "platform/sdk/desktop_ad_sdk.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "engine/widgets/button.h"

namespace platform {

DesktopAdSdk::DesktopAdSdk(JavaStandIn& applicationClass) {
  const auto application = std::make_shared<JavaStandIn>();
  application->methods["initialize"] = [this](const engine::JavaArguments&) {
    isInitialized = true;
    return engine::JavaValue();
  };
  applicationClass.fields = {{"appId", {}}, {"appName", {}}};
  applicationClass.methods[JavaStandIn::kConstructor] = [application](const engine::JavaArguments&) {
    return engine::JavaValue(application);
  };
}

void DesktopAdSdk::Load(const std::string& unit) {
  unitId = unit;
  ++loadRequests;
  if (loadError) return callbacks.error(*loadError);
  _isLoaded = true;
  callbacks.cached();
}

void DesktopAdSdk::Show() {
  auto* design = dynamic_cast<engine::Template*>(engine::Service<engine::AssetSource>().FindAsset("ui_p/AdCard"));
  if (!std::exchange(_isLoaded, false) || !design) return callbacks.error("there is no video to show");

  engine::Node& card = engine::Node::Instantiate(design->Root());
  card.name = design->Name();
  card.Get<engine::Button>("Panel/Close").onClick.Connect(card, [this, &card] {
    card.DestroyNow();
    callbacks.closed();
  });
  engine::StartCoroutine(card, CountDown(card));
}

engine::Coroutine DesktopAdSdk::CountDown(engine::Ref<engine::Node> card) {
  const double endsAt = engine::RealSeconds() + kCardSeconds;
  for (double left = kCardSeconds; left > 0; left = endsAt - engine::RealSeconds()) {
    card->Get<engine::Text>("Panel/Timer/Seconds").SetText(std::to_string(static_cast<int>(std::ceil(left))));
    co_await engine::NextFrame();
  }
  card->Destroy();
  callbacks.verified();
  callbacks.closed();
}

}  // namespace platform
