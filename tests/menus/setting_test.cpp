#include <fmt/core.h>

#include "battle/run/game_info.h"
#include "engine/audio/audio_source.h"
#include "foundation/utils/bytes.h"
#include "menus/menu_test.h"
#include "protocol/messages/requests.h"
#include "protocol/serializer/proto.h"
#include "shell/ui/ui_manager.h"
#include "support/http_server.h"

namespace {

constexpr const char* kTab = "Vertical/Setting";
constexpr const char* kGiftCodePath = "/gameRequest/6";

class SettingTest : public test::MenuTest {
 protected:
  static std::string Redeeming(const std::string& code) {
    return "tap RedeemCode\ntap window/input\ntype " + code + "\ntap yesBtn\nwait 100";
  }

  static test::HttpServer::Answer AnswerOf(std::vector<std::string> rewards, std::string refusal = "") {
    ServiceData::ResGiftCodeReward record;
    record.Reward = std::move(rewards);
    record.Msg = std::move(refusal);
    return {UtilsExtend::ToBase64(Serializer::Proto::Marshal(record))};
  }

  void EnterWithServer() {
    setup.game.gameServer = server.Address();
    Enter(kTab);
  }

  test::HttpServer server;
};

TEST_F(SettingTest, AServersCodeGrantsWhatItListsOnceForGood) {
  server.Serve(kGiftCodePath, AnswerOf({"1#500", "3#7", "5#1", "3#999", "2#x", "2#1#1", "15#1", "12#2", "2#4"}));
  EnterWithServer();
  Play(Redeeming("spring"));
  EXPECT_EQ(Floating(), fmt::format("获得金币x500,光辉皮甲*1,{}x2,合成石x4", GameInfo::GetPropName("2")));

  Resume(kTab);
  EXPECT_EQ(Save().Gold, 500);
  EXPECT_EQ(Save().SynthMaterial, 4);
  EXPECT_EQ(Save().GetPropNumber("2"), 2);
  ASSERT_EQ(Save().EquipageMap.size(), 1u);
  EXPECT_TRUE(Save().EquipageMap.begin()->first.starts_with("ChestArmour7"));

  ExpectRefusal("tap RedeemCode\ntap yesBtn", "请输入礼包码");
  ExpectRefusal("tap window/input\ntype spring\ntap yesBtn", "您已经领取过当前礼包码了");
  EXPECT_TRUE(game->FindShown("window/input"));
}

TEST_F(SettingTest, ACodeStaysUsedOnlyWhenTheServerHasAnswered) {
  const struct {
    std::string code;
    test::HttpServer::Answer answer;
    std::string floating, box;
    bool staysUsed;
  } cases[] = {
      {"failed", {.status = 500}, "服务器链接失败，请稍后重试", "", false},
      {"garbled", {"not base64!"}, "", "", false},
      {"empty", {""}, "", "", false},
      {"nothing", AnswerOf({"5#1"}), "", "", true},
      {"refused", AnswerOf({"1#500"}, "已过期"), "", "已过期", true},
  };
  EnterWithServer();
  for (const auto& [code, answer, floating, box, staysUsed] : cases) {
    SCOPED_TRACE(code);
    server.Serve(kGiftCodePath, answer);
    Play("wait 3000\n" + Redeeming(code));
    EXPECT_EQ(Floating(), floating);
    EXPECT_EQ(Box(), box);
    EXPECT_EQ(Save().DuiHuanMaDic.contains(code), staysUsed);
  }
  EXPECT_EQ(Save().Gold, 0);
}

TEST_F(SettingTest, TheAdGiftComesThreeTimesADay) {
  Enter(kTab);
  for (int ad = 0; ad < 3; ++ad) WatchAd("LookAd");
  Play("expect Gold/Number 3000\nexpect Stones/Number 15");
  LetAdCooldownPass();
  ExpectRefusal("tap LookAd", "当日观看广告福利已看完");
}

TEST_F(SettingTest, VolumesApplyAtOnceAndQuittingKeepsThem) {
  Enter(kTab);
  Play("tap Setting/BgVoice");
  EXPECT_NEAR(UIManager::GetInstance().bgAudio->Volume(), 0.5f, 0.01f);
  EXPECT_EQ(UIManager::GetAudioSource().Volume(), 0);
  Play("tap Setting/Voice");
  EXPECT_NEAR(UIManager::GetAudioSource().Volume(), 0.5f, 0.01f);

  Play("tap Setting/Quit");
  EXPECT_TRUE(game->HasQuit());
  Resume(kTab);
  EXPECT_NEAR(Save().BgVoice, 0.5f, 0.01f);
  EXPECT_NEAR(Save().Voice, 0.5f, 0.01f);
}

}  // namespace
