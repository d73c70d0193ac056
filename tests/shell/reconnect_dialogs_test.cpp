/*
 * Puts both forms of the reconnect dialog, the silent retry and the yes-or-no question, up against
 * a test message server. The connection changes on the client's own thread, while game time moves
 * only when a test runs frames, so the fixture waits on the connection state or the log before it
 * lets the next frame run. Results are read from the marks in notes ("c" from the connect action,
 * "r" from the reconnect action), from the log, and from the nodes under tipPage.
 */
#include "shell/ui/reconnect_dialogs.h"

#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "shell_test.h"
#include "support/message_server.h"

namespace {

using engine::Forever;
using test::MessageServer;

constexpr std::string_view kQuestion = "链接断开，是否重新链接";

class ReconnectDialogsTest : public test::ShellTest {
 protected:
  // Connects, installs the dialog, and has the server drop the connection.
  void ConnectAndDrop(bool needConfirm) {
    server.emplace().Listen();
    tcp = SocketTcp::NewInstance(Forever(), server->kAddress, server->Port(), engine::Node::Create("Net"), Note("c"));
    Extend::RegisterErrorMsg(Forever(), *tcp, Note("r"), needConfirm);
    Accept(*server);
    Drop(*server);
  }

  // No game time passes until the client's thread has seen the change.
  void Await(bool isConnected) {
    while (tcp->GetNode().Get<TcpNet>().IsConnected() != isConnected) std::this_thread::yield();
    // The frame lets the game act on the change just seen, so callers can check notes and dialogs
    // straight away.
    game->RunFrame();
  }

  void Accept(MessageServer& peer) {
    peer.Accept();
    Await(true);
  }

  void Drop(MessageServer& peer) {
    peer.Drop();
    Await(false);
  }

  // No game time passes until the client's thread has logged the text either; false after half a minute.
  bool AwaitLog(std::string_view text) const {
    // Real time is the limit here, because the game's clock stands still during the loop.
    const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (log.Count(text) == 0) {
      if (std::chrono::steady_clock::now() >= giveUpAt) return false;
      std::this_thread::yield();
    }
    return true;
  }

  // This text comes with a retry and not with the loss itself: the silent test still counts 0
  // after 4.9 seconds.
  int Attempts() const { return log.Count("network is closed!"); }

  std::optional<MessageServer> server;
  engine::Ref<SocketTcp> tcp;
};

TEST_F(ReconnectDialogsTest, TheSilentFormRetriesEveryFiveSecondsUntilTheServerIsBack) {
  ConnectAndDrop(false);
  MessageServer next;
  // The next server has a port but does not listen yet, so the first retry must fail.
  tcp->ChangeAddrPort(next.kAddress, next.Port());
  game->Wait(4.9);
  EXPECT_EQ(game->Read("tipPage/loading/msg"), "正在重连...");
  EXPECT_EQ(Attempts(), 0);

  ASSERT_TRUE(game->RunUntil([&] { return Attempts() == 1; }, 0.2));
  while (log.Count(")连接失败") == 0) std::this_thread::yield();
  game->Until("tipPage/loading");
  // A failed retry does not run the reconnect action.
  EXPECT_EQ(notes, "c");

  next.Listen();
  ASSERT_TRUE(game->RunUntil([&] { return Attempts() == 2; }, 5));
  Accept(next);
  EXPECT_EQ(notes, "cr");
  EXPECT_FALSE(game->FindShown("tipPage"));
}

TEST_F(ReconnectDialogsTest, AConnectThatTakesItsTimeIsNoLoss) {
  // The first heartbeat falls due while the server holds the connect back.
  server.emplace().ListenSlowly();
  tcp = SocketTcp::NewInstance(Forever(), server->kAddress, server->Port(), engine::Node::Create("Net"), Note("c"));
  Extend::RegisterErrorMsg(Forever(), *tcp, Note("r"), false);
  game->Wait(1.5);
  Accept(*server);
  EXPECT_FALSE(game->FindShown("tipPage"));
  // With the 1.5 seconds before it, this passes the five-second limit, so a connect that was
  // accepted in time is no longer measured against it.
  game->Wait(5);
  EXPECT_EQ(notes, "c");

  Drop(*server);
  ASSERT_TRUE(game->RunUntil([&] { return Attempts() == 1; }, 5.5));
  Accept(*server);
  EXPECT_EQ(notes, "cr");
}

TEST_F(ReconnectDialogsTest, AConnectThatHangsIsALossAfterFiveSeconds) {
  // The server's queue stays full until it accepts.
  server.emplace().ListenSlowly();
  tcp = SocketTcp::NewInstance(Forever(), server->kAddress, server->Port(), engine::Node::Create("Net"), Note("c"));
  Extend::RegisterErrorMsg(Forever(), *tcp, Note("r"), false);
  game->Wait(5.1);
  ASSERT_TRUE(AwaitLog(")连接失败"));
  game->Until("tipPage/loading");
  EXPECT_EQ(game->Read("tipPage/loading/msg"), "正在重连...");

  ASSERT_TRUE(game->RunUntil([&] { return Attempts() == 1; }, 5.1));
  Accept(*server);
  // There is no "c": the first connect was given up, and the accepted one is a retry.
  EXPECT_EQ(notes, "r");
  EXPECT_FALSE(game->FindShown("tipPage"));
}

TEST_F(ReconnectDialogsTest, TheQuestionReconnectsOnYesAndQuitsOnNo) {
  ConnectAndDrop(true);
  EXPECT_EQ(Box(), kQuestion);

  // A second loss while the question stands does not ask twice.
  tcp->Reconnect(Forever(), nullptr);
  Accept(*server);
  Drop(*server);
  game->Tap("tipPage/window/yesBtn");
  Accept(*server);
  EXPECT_EQ(notes, "cr");
  // One Yes leaves no box behind, so the second loss did not stack another question under the
  // first.
  EXPECT_EQ(Box(), "");

  Drop(*server);
  game->Tap("tipPage/window/noBtn");
  EXPECT_TRUE(game->HasQuit());
}

TEST_F(ReconnectDialogsTest, AReconnectThatCannotStartEndsTheGameWithAMessage) {
  ConnectAndDrop(true);
  tcp->ChangeAddrPort("nowhere", 1);
  game->Tap("tipPage/window/yesBtn");
  EXPECT_THAT(Box(), testing::StartsWith("连接失败，请重新登录\nnowhere:1"));
  game->Tap("tipPage/window/confirmBtn");
  EXPECT_TRUE(game->HasQuit());
}

}  // namespace
