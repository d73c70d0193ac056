#include "app/start_up.h"

#include "app/components.h"
#include "app/configured_settings.h"
#include "engine/assets/bundle.h"
#include "engine/scene/scene.h"
#include "gamedata/save/data_base.h"
#include "platform/display/true_type_font.h"
#include "platform/java/desktop_java.h"
#include "platform/net/curl_http.h"
#include "platform/sdk/desktop_ad_sdk.h"
#include "platform/sdk/desktop_login_sdk.h"
#include "platform/sdk/desktop_minor_protection.h"
#include "platform/services/loopback_services.h"
#include "platform/storage/sqlite_settings.h"
#include "platform/system/desktop_device.h"
#include "shell/resources/hu_resources.h"

namespace app {
namespace {

// Builds the implementation and hands its ownership to the engine under the port's type. With a
// single type given, that type is both, as for BuildSettings.
template <class Port, class Implementation = Port, class... Arguments>
Implementation& Provide(Arguments&&... arguments) {
  return engine::Provide<Port>(std::make_unique<Implementation>(std::forward<Arguments>(arguments)...));
}

BuildSettings SettingsFor(const Options& options) {
  BuildSettings settings = ConfiguredSettings();
  // An address from the command line wins over the configured one; an empty option leaves the
  // configured one as it is.
  if (!options.gameServer.empty()) settings.gameServer = options.gameServer;
  if (!options.logServer.empty()) settings.logServer = options.logServer;
  if (!options.downloadServer.empty()) settings.downloadServer = options.downloadServer;
  return settings;
}

// What a phone has and a desktop lacks.
void ProvideStandIns(const BuildSettings& settings) {
  // The bridge comes first, because the ad SDK is built from the class that it defines under the
  // configured name.
  auto& java = Provide<engine::JavaBridge, platform::DesktopJava>();
  Provide<engine::AdSdk, platform::DesktopAdSdk>(java.Define(settings.adApplicationClass));
  Provide<engine::LoginSdk, platform::DesktopLoginSdk>();
  Provide<engine::MinorProtection, platform::DesktopMinorProtection>();
}

}  // namespace

void ProvideServices(const Options& options) {
  auto& settings = Provide<BuildSettings>(SettingsFor(options));
  engine::Service<engine::BundleKey>().publicKey = BundlePublicKey();
  RegisterComponents(engine::Service<engine::ComponentRegistry>());

  // SaveFolder() throws when neither the options nor the environment name a folder, and that ends
  // the start.
  Provide<engine::Settings, platform::SqliteSettings>(options.SaveFolder(), DataBase::roleDataKey);
  Provide<engine::Font, platform::TrueTypeFont>();
  const auto& device = Provide<engine::Device, platform::DesktopDevice>(engine::ApplicationFacts{
      .version = settings.version,
      .companyName = settings.companyName,
      .shippedFolder = options.ShippedFolder(),
      .cacheFolder = options.CacheFolder(),
  });
  ProvideStandIns(settings);

  // The client comes after the servers so that it goes before them, and no connection holds them up.
  Provide<platform::LoopbackServices>(settings, engine::Service<engine::Clock>(), device.application);
  Provide<engine::HttpClient, platform::CurlHttp>();
}

// The scenes' bundle is not registered: it only has to hold the first scene, whose update opens all bundles.
void LoadFirstScene() {
  engine::Bundle::OpenFile(ScriptBridge::HUResources::AssetBundleFolder() + "/scenes_p");
  // The 0 below counts into this list, so the list is set before the call and "Update" has to stay
  // first.
  engine::TheScene().buildOrder = {"Update", "Game"};
  engine::TheScene().Load(0);
}

}  // namespace app
