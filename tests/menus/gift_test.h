#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/utils/bytes.h"
#include "menus/menu_test.h"
#include "protocol/messages/requests.h"
#include "protocol/serializer/proto.h"
#include "support/http_server.h"

namespace test {

// The whole game, with a game server that answers every gift code as the test says.
class GiftTest : public MenuTest {
 protected:
  GiftTest() { setup.game.gameServer = _server.Address(); }

  void AnswerCodesWith(const HttpServer::Answer& answer) { _server.Serve("/gameRequest/6", answer); }

  static HttpServer::Answer Gift(std::vector<std::string> rewards, std::string refusal = "") {
    ServiceData::ResGiftCodeReward record;
    record.Reward = std::move(rewards);
    record.Msg = std::move(refusal);
    return {UtilsExtend::ToBase64(Serializer::Proto::Marshal(record))};
  }

  // From the settings panel.
  void Redeem(const std::string& code) {
    Play("tap RedeemCode\ntap window/input\ntype " + code + "\ntap yesBtn\nwait 100");
  }

 private:
  HttpServer _server;
};

}  // namespace test
