#pragma once

#include "engine/core/service.h"
#include "engine/ports/settings_store.h"
#include "hotupdate/support/update_server.h"
#include "support/game_test.h"

namespace test {

// The whole game, with a download server that the test controls.
class UpdateGameTest : public GameTest {
 protected:
  UpdateGameTest() { setup.game.downloadServer = server.Address(); }

  // The shipped manifest under a version that is so much higher, signed.
  ScriptBridge::UpdateManifest Numbered(int offset) const {
    return UpdateServer::Signed({.Version = shipped.Version + offset, .Items = shipped.Items});
  }

  // The setting "Version" of the running game.
  static std::string Stored() { return engine::Service<engine::Settings>().Plain().GetText("Version").value_or(""); }
  static void Store(const std::string& text) { engine::Service<engine::Settings>().Plain().SetText("Version", text); }

  // From the next start on, the shipped data lacks this file.
  void ShipWithout(const std::string& file) {
    setup.game.shippedFolder = folder.Path() / "shipped";
    std::filesystem::remove_all(setup.game.shippedFolder);
    std::filesystem::copy(app::Options().ShippedFolder(), setup.game.shippedFolder,
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove(setup.game.shippedFolder / file);
  }

  const ScriptBridge::UpdateManifest shipped = UpdateServer::Shipped();
  UpdateServer server;
};

}  // namespace test
