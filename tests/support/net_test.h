#pragma once

#include <string>
#include <vector>

#include "engine/ports/device.h"
#include "foundation/build_settings.h"
#include "foundation/task_helper.h"
#include "platform/net/curl_http.h"
#include "platform/storage/sqlite_settings.h"
#include "platform/system/desktop_device.h"
#include "protocol/net/net_ui.h"
#include "support/engine_test.h"
#include "support/http_server.h"
#include "support/temp_folder.h"

namespace test {

// Notes what the network clients would have shown to the player.
class RecordingNetUi final : public NetUi {
 public:
  engine::Owner TaskOwner() override { return engine::Forever(); }
  EndMask Loading(const std::string& tips, float) override {
    shown.push_back("mask " + tips);
    return [this] { shown.push_back("end mask"); };
  }
  void Fly(const std::string& line) override { shown.push_back("fly " + line); }
  void Alert(const std::string& line) override { shown.push_back("alert " + line); }

  std::vector<std::string> shown;
};

// An engine with the real web client, device, settings and timers. Its game server and log server are `server`, and its
// shipped data is `shipped`.
class NetTest : public EngineTest {
 protected:
  NetTest() {
    engine::Provide<engine::Settings>(
        std::make_unique<platform::SqliteSettings>(folder.Path() / "saves", "playerGameData"));
    engine::Provide<engine::HttpClient>(std::make_unique<platform::CurlHttp>());
    std::filesystem::create_directory(shipped);
    engine::Provide<engine::Device>(std::make_unique<platform::DesktopDevice>(engine::ApplicationFacts{
        .version = "1.0.3", .shippedFolder = shipped, .cacheFolder = folder.Path() / "cache"}));
    settings.gameServer = settings.logServer = server.Address();
    engine::Node::Create("Timers").Add<TaskHelper>();
  }

  TempFolder folder;
  const std::filesystem::path shipped = folder.Path() / "shipped";
  HttpServer server;
  BuildSettings& settings = engine::Service<BuildSettings>();
  RecordingNetUi& ui = engine::Provide<NetUi>(std::make_unique<RecordingNetUi>());
};

}  // namespace test
