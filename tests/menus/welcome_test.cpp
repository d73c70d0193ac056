/*
 * Checks the way from the welcome page into the game: the agreement, the age check, the making of
 * a new save, the messages about damaged or unwritable settings, and the account page. What must
 * hold from the first moment goes into `setup` before Boot, while Kit() reaches the age check of
 * the running game and is therefore adjusted after Boot. Several tests boot more than once on the
 * same folder to see what one start leaves for the next.
 */
#include <filesystem>
#include <functional>

#include <fmt/core.h>

#include "engine/draw/screen.h"
#include "engine/ports/device.h"
#include "engine/ui/hit_test.h"
#include "engine/widgets/input_field.h"
#include "foundation/build_settings.h"
#include "foundation/player_cache.h"
#include "menus/menu_test.h"
#include "platform/sdk/desktop_ad_sdk.h"
#include "platform/sdk/desktop_login_sdk.h"
#include "platform/sdk/desktop_minor_protection.h"
#include "shell/resources/resources_loader.h"
#include "shell/ui/utils.h"
#include "support/child_process.h"

namespace {

using engine::Service;
using Message = engine::MinorProtection::Message;
using WelcomeTest = test::MenuTest;

// The short wait gives the age check time to answer before a test looks at the page.
constexpr const char* kStart = "tap WelcomePage/Start\nwait 100";
constexpr const char* kRefused = "验证失败，请退出游戏";
constexpr const char* kNoNewSave = "无法创建存档\n系统没有可用的随机数，请稍后再试";
constexpr const char* kSetAside = "存档已损坏并已另存，进度从头开始";

platform::DesktopMinorProtection& Kit() {
  // The cast is to a reference, so a service of another type throws std::bad_cast here and fails
  // the test at once.
  return dynamic_cast<platform::DesktopMinorProtection&>(Service<engine::MinorProtection>());
}

bool AdsHaveStarted() { return dynamic_cast<platform::DesktopAdSdk&>(Service<engine::AdSdk>()).isInitialized; }

TEST_F(WelcomeTest, StartNeedsTheAgreementAndThenTheAgeCheck) {
  Boot();
  // The second tap takes the agreement back, so Start must go by the present state of the box and
  // not by its having been ticked once.
  Play("tap zhengce/Yes\ntap zhengce/Yes");
  ExpectRefusal(kStart, "请阅读并同意用户协议及隐私政策");
  // Neither the age check nor the ads may begin before the player has agreed.
  EXPECT_EQ(Kit().startups, 0);
  EXPECT_FALSE(AdsHaveStarted());

  // The answer now comes from another thread, and the start must still get past the welcome page.
  Kit().answersFromThread = true;
  Play("tap zhengce/Yes");
  Play(kStart);
  EXPECT_FALSE(game->FindShown("WelcomePage"));
  EXPECT_EQ(Kit().userId, engine::TheDevice().facts.uniqueId);
  EXPECT_TRUE(Kit().isPlaying);
  EXPECT_TRUE(AdsHaveStarted());
}

TEST_F(WelcomeTest, EveryControlLiesInTheWindowAndTakesItsTapInAnyShape) {
  const auto inWindow = [](const engine::Node& node) {
    const engine::Rect box = node.FindRect()->Bounds();
    const engine::Rect screen = engine::Screen::Bounds();
    // Two opposite corners are enough for a box that is not rotated.
    return screen.Contains(engine::LocalToScreen(node, box.min)) &&
           screen.Contains(engine::LocalToScreen(node, box.max));
  };
  for (const glm::ivec2 size : {glm::ivec2(1280, 720), {900, 720}, {1600, 720}, {720, 1280}, {640, 1280}}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    setup.size = size;
    // The round before ended with the agreement given. Storing a save without it makes the player
    // agree anew in each shape.
    start.IsZhengCe = false;
    setup.save = DataBase::RoleDataToString(start);
    Boot();
    for (const char* path :
         {"WelcomePage/Start", "zhengce/Yes/Box", "zhengce/Yes", "YonghuBtn", "YinBtn", "Billdeck"}) {
      EXPECT_TRUE(inWindow(game->GetShown(path))) << path;
    }
    Play("tap zhengce/Yes/Box");
    Play(kStart);
    EXPECT_FALSE(game->FindShown("WelcomePage"));
  }
}

TEST_F(WelcomeTest, ABuildWithoutTheMarkerLetsThePlayerInUnchecked) {
  // The name has to change before the first scene. With it the age check never starts up, while
  // the ads still do.
  setup.beforeFirstScene = [] { Service<BuildSettings>().companyName = "Plain"; };
  Enter();
  EXPECT_EQ(Kit().startups, 0);
  EXPECT_TRUE(AdsHaveStarted());
}

TEST_F(WelcomeTest, ARefusedAgeCheckExplainsItselfAndQuits) {
  const Message::Extras extras{"时间到", "明天再来"};
  // Codes 1000 and 1001 ignore the extra texts. Code 1030 shows them, joined by a line break, in a
  // box in front of the refusal, and without them it shows the refusal alone.
  const std::pair<Message, std::vector<std::string>> cases[] = {
      {{1000, extras}, {kRefused}},
      {{1001, extras}, {kRefused}},
      {{1030}, {kRefused}},
      {{1030, extras}, {"时间到\n明天再来", kRefused}},
  };
  for (const auto& [answer, boxesFromTheFront] : cases) {
    SCOPED_TRACE(answer.code);
    setup.save = DataBase::RoleDataToString(start);
    Boot();
    Kit().answer = answer;
    const std::string before = game->StoredSave();
    Play(kStart);
    // The boxes lie one upon another, and each confirmation uncovers the next. The page must stay
    // until the last is closed, and only then does the game quit, with the save unchanged.
    for (const std::string& text : boxesFromTheFront) {
      EXPECT_TRUE(game->FindShown("WelcomePage"));
      EXPECT_EQ(Box(), text);
      Play("tap confirmBtn");
    }
    EXPECT_TRUE(game->HasQuit());
    EXPECT_EQ(game->StoredSave(), before);
  }
}

TEST_F(WelcomeTest, ErrorsOfTheLoginAndOfTheKitLeaveTheWayOpen) {
  // The login runs by itself during the start, so its error must be in place before the first
  // scene.
  setup.beforeFirstScene = [] {
    dynamic_cast<platform::DesktopLoginSdk&>(Service<engine::LoginSdk>()).loginError = "offline";
  };
  Boot();
  Play("until confirmBtn");
  EXPECT_EQ(Box(), "登陆时遇到状况啦:std::runtime_error: offline\n您可以再次尝试");

  Kit().answer = "kit broke";
  Play("tap confirmBtn\ntap zhengce/Yes");
  Play(kStart);
  EXPECT_EQ(Box(), "kit broke");
  // The good answer must be set before the box is closed, because closing it starts the kit again
  // without another tap on Start. That is why two startups are counted.
  Kit().answer = Message{};
  Play("tap confirmBtn\nwait 100");
  EXPECT_EQ(Kit().startups, 2);
  EXPECT_FALSE(game->FindShown("WelcomePage"));
}

TEST_F(WelcomeTest, WithoutRandomNumbersANewSaveIsNeitherPlayedNorWritten) {
  TakeAwayRandomNumbers();
  Boot();
  Play("tap zhengce/Yes");
  // A second press must meet the same refusal and not go on with a save left half made by the
  // first. The log still holds one entry after both.
  for (int press = 0; press < 2; ++press) {
    Play(kStart);
    EXPECT_EQ(Box(), kNoNewSave);
    Play("tap confirmBtn");
  }
  EXPECT_TRUE(game->FindShown("WelcomePage"));
  EXPECT_EQ(Kit().startups, 0);
  EXPECT_EQ(log.Count("no random numbers"), 1);
  // Neither half a minute of running nor quitting may write the save that could not be made.
  game->Wait(31);
  game->Quit();
  EXPECT_EQ(game->StoredSave(), "");

  Boot();
  // The hook set by TakeAwayRandomNumbers runs on this Boot too, so the start is again without
  // random numbers. Giving them back now shows that the running game can make its save on a later
  // press.
  hasRandomNumbers = true;
  Play("tap zhengce/Yes");
  Play(kStart);
  EXPECT_FALSE(game->FindShown("WelcomePage"));
  game->Quit();
  EXPECT_NE(DataBase::StringToRoleData(game->StoredSave())->Uid, 0);
}

TEST_F(WelcomeTest, ASaveThatWasSetAsideIsToldOnce) {
  const std::function<void()> kDamages[] = {
      [this] { setup.save = "AAAA"; },
      // The file is cut to nothing, which holds no save, but the key shows that it held one.
      [this] {
        setup.save = DataBase::RoleDataToString(start);
        Boot();
        // The game is let go before its file is overwritten, so that it cannot write to the file
        // afterwards.
        game.reset();
        folder.Write("settings.db", "");
      },
  };
  for (const auto& damage : kDamages) {
    damage();
    Boot();
    EXPECT_EQ(Box(), kSetAside);
    // The wait lets the game run on after the box is closed. Neither that nor the next start may
    // bring the message back.
    Play("tap confirmBtn\nwait 31000");
    EXPECT_EQ(Box(), "");
    Boot();
    EXPECT_EQ(Box(), "");
  }
}

// However else the start that tells it ends, the next start tells it again.
TEST_F(WelcomeTest, ASetAsideIsToldAgainUntilThePlayerHasClosedItsBox) {
  const std::pair<const char*, std::function<void()>> kDamages[] = {
      {"the save", [this] { setup.save = "AAAA"; }},
      {"the file",
       [this] {
         Boot();
         game.reset();
         folder.Write("settings.db", "this is no database at all");
       }},
  };
  const std::pair<const char*, std::function<void()>> kEnds[] = {
      {"the window is closed",
       [this] {
         Boot();
         EXPECT_EQ(Box(), kSetAside);
         game->Quit();
       }},
      // The child process ends as a killed one does: nothing of the game runs once the box is up.
      {"the game is killed",
       [this] {
         EXPECT_TRUE(test::InChildProcess(test::RandomCall::Works, [this] {
           Boot();
           EXPECT_EQ(Box(), kSetAside);
         }));
         // The child ran on its own copy of `setup`, so the damaged save is still set here.
         // Without this reset the next Boot would put it in place again, and the message would
         // prove nothing.
         setup.save.reset();
       }},
  };
  for (const auto& [damageName, damage] : kDamages) {
    for (const auto& [endName, end] : kEnds) {
      SCOPED_TRACE(fmt::format("{}, {}", damageName, endName));
      // The game goes first because it may still hold files in the folder. Clearing the folder
      // then gives each of the four pairs a start without traces of the pair before.
      game.reset();
      std::filesystem::remove_all(folder.Path());
      damage();
      end();
      Boot();
      EXPECT_EQ(Box(), kSetAside);
      // The check above does not end the test when it fails. This condition keeps a missing box
      // from breaking the script, so the other pairs still run.
      if (game->FindShown("confirmBtn")) Play("tap confirmBtn");
      Boot();
      EXPECT_EQ(Box(), "");
    }
  }
}

TEST_F(WelcomeTest, SettingsThatCannotBeWrittenAreToldAtTheStart) {
  constexpr std::size_t kWriteVersion = 18;
  setup.save = DataBase::RoleDataToString(start);
  Boot();
  game.reset();
  std::string file = folder.Read("settings.db");
  // With this byte changed the settings can still be read, as the last check shows, but no longer
  // written.
  file[kWriteVersion] = 3;
  folder.Write("settings.db", file);
  // A folder that is not empty blocks the name of the copy, since a file cannot take its place.
  std::filesystem::create_directories(folder.Path() / "settings.db.copy" / "in the way");
  Boot();
  EXPECT_EQ(Box(), "游戏进度无法保存，请检查设备存储");
  Play("tap confirmBtn\nwait 31000");
  EXPECT_EQ(Box(), "");
  EXPECT_TRUE(Save().IsZhengCe);
}

TEST_F(WelcomeTest, TheAccountPageChecksLengthsOnly) {
  Boot();
  // The account has to be stored before the page is made, because the page is expected to show it
  // from the start.
  PlayerCache::StoreInSettings("localAccount", "known");
  const engine::Node& page = ResourcesLoader::Instantiate("LoginPage", &Utils::GetCanvas());
  Play("expect EnterPage/account/Text known\ntap NoticeBtn\ntap page/Confirm\ntap EnterPage/Device");
  EXPECT_EQ(engine::TheDevice().Clipboard(), engine::TheDevice().facts.uniqueId);

  // Accounts may have 4 to 10 characters and passwords 4 to 20, both ends included. With 3 and 3
  // both are too short, and the message about the account shows that it is checked first.
  const std::tuple<int, int, std::string> cases[] = {
      {3, 3, "账号不正确"}, {11, 4, "账号不正确"}, {4, 3, "密码不正确"}, {10, 21, "密码不正确"},
      {4, 4, ""},           {10, 20, ""},
  };
  for (const auto& [form, submit, leave] :
       {std::tuple{"EnterPage", "LoginBtn", "RegisterBtn"}, {"RegisterPage", "ConfirmBtn", "BackBtn"}}) {
    for (const auto& [account, password, message] : cases) {
      page.Get(form).Get<engine::InputField>("account").SetText(std::string(account, 'a'));
      page.Get(form).Get<engine::InputField>("passwd").SetText(std::string(password, 'p'));
      ExpectRefusal(std::string("tap ") + submit, message);
    }
    // Leaving the first form through RegisterBtn also opens the second, which the next round
    // needs.
    game->Tap(leave);
    EXPECT_FALSE(game->FindShown(form));
  }
}

}  // namespace
