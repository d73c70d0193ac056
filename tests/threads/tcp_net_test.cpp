/*
 * Tests the TCP client against a real server on loopback. The connection works on a thread of its
 * own, while handlers run in the frames that the test lets pass, so most tests write or drop at
 * the server, wait for a count to change, and then compare what was heard, lost and logged.
 * `TcpNetClientTest` leaves opening to the test, and `TcpNetTest` starts out connected. Timeouts
 * and heartbeats follow the test's clock, which is advanced by hand.
 */
#include "protocol/net/tcp_net.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <new>
#include <system_error>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/loop/application.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "support/message_server.h"

namespace {

// How many arrays as large as a receive buffer have been made.
std::atomic<int> largeArrays = 0;

}  // namespace

// Replaces the program's array allocation, which is possible only outside a namespace. Every array
// counts that has at least the size of the largest frame, whoever makes it, so tests compare
// counts before and after.
void* operator new[](std::size_t size) {
  if (size >= TcpFrames::kLargestFrameBytes) ++largeArrays;
  return ::operator new(size);
}
// The arrays come from plain operator new, so both forms of delete[] must hand them back to its
// counterpart.
void operator delete[](void* memory) noexcept { ::operator delete(memory); }
void operator delete[](void* memory, std::size_t) noexcept { ::operator delete(memory); }

namespace {

using engine::AsBytes;
using engine::Bytes;
using engine::Forever;
using test::MessageServer;
using testing::ElementsAre;

constexpr int kChat = 7;
// The leading length counts what follows it, here the four bytes of the id, so a frame without a
// body is 8 bytes long.
const Bytes kHeartbeat{4, 0, 0, 0, 10, 0, 0, 0};

// The body is enciphered, so the frame is longer than its text: "next" and "early" both come to 16
// bytes, of which 8 are the length and the id.
Bytes Chat(std::string_view text) { return MessageServer::Frame(kChat, AsBytes(text)); }

Bytes Joined(std::initializer_list<Bytes> parts) {
  Bytes joined;
  for (const Bytes& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

// A client that counts its connections and losses and notes what it hears, and its server.
class TcpNetClientTest : public test::EngineTest {
 protected:
  void Open() {
    tcp = TcpNet::NewInstance(Forever(), server.kAddress, server.Port(), node, [this] { ++connects; });
    tcp->OnDisconnected(Forever(), [this] { ++disconnects; });
    // A null body is noted as "(none)", which keeps it apart from an empty one.
    tcp->RegistFunc(Forever(), kChat,
                    [this](const TcpNet::Body& body) { heard.emplace_back(body ? engine::AsText(*body) : "(none)"); });
  }

  bool AwaitHeard(std::size_t count) {
    return AwaitThreads([&] { return heard.size() >= count; });
  }

  // Waits for the connection's thread with no frame, so that nothing that waits is handed on meanwhile.
  static bool AwaitWithoutFrames(const std::function<bool()>& condition) {
    // Real time, because the test's clock stands still unless it is advanced.
    const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
      if (std::chrono::steady_clock::now() >= giveUpAt) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Use it only after a loss: a client that is still connected does not call back, and the wait
  // would fail.
  void Reconnect() {
    const int before = connects;
    tcp->Reconnect(Forever(), [this] { ++connects; });
    server.Accept();
    EXPECT_TRUE(AwaitThreads([&] { return connects == before + 1; }));
  }

  MessageServer server;
  // It has a parent so that a test can see the node leave the scene when the client closes.
  engine::Node& node = engine::Node::Create("Net", &engine::Node::Create("Page"));
  engine::Ref<TcpNet> tcp;
  std::vector<std::string> heard;
  int connects = 0;
  int disconnects = 0;
};

// The same, connected from the start.
class TcpNetTest : public TcpNetClientTest {
 protected:
  TcpNetTest() {
    // The port refuses connections until the server listens, so this comes before the client
    // opens.
    server.Listen();
    Open();
    server.Accept();
    EXPECT_TRUE(AwaitThreads([this] { return connects == 1; }));
  }
};

TEST_F(TcpNetTest, FindsFramesWhereverTheStreamIsCut) {
  // Hearing the whole frame in front shows that the first part of the other has been received by itself.
  const Bytes split = Chat("split");
  // Cuts below 8 fall within the length or the id, the later ones within the body; both parts
  // always have at least one byte.
  for (std::size_t cut = 1; cut < split.size(); ++cut) {
    heard.clear();
    server.Write(Joined({Chat("whole"), Bytes(split.begin(), split.begin() + cut)}));
    ASSERT_TRUE(AwaitHeard(1));
    server.Write(engine::ByteView(split).subspan(cut));
    ASSERT_TRUE(AwaitHeard(2));
    EXPECT_THAT(heard, ElementsAre("whole", "split")) << cut;
  }
}

TEST_F(TcpNetTest, CopesWithOddFrames) {
  // The length of 7 is right, 4 for the id and 3 for the body, but the body cannot be deciphered.
  // Its handler is still called, with a null body, and the stream goes on.
  const Bytes undecipherable{7, 0, 0, 0, kChat, 0, 0, 0, 1, 2, 3};
  server.Write(Joined({Chat(""), undecipherable, MessageServer::Frame(99, {}), kHeartbeat, Chat("after")}));
  ASSERT_TRUE(AwaitHeard(3));
  EXPECT_THAT(heard, ElementsAre("", "(none)", "after"));
  // Only the unregistered id 99 gives a warning; the heartbeat passes without one.
  EXPECT_THAT(log.Lines(engine::LogLevel::Warning), ElementsAre("消息id ->99 没有注册"));
}

TEST_F(TcpNetTest, TakesTheLargestFrameAndBreaksOffAtAnImpossibleLengthWithALineThatSaysWhy) {
  // Without the cipher the body keeps its size, so the frame has exactly 3145720 + 8 = 3145728
  // bytes, the most allowed.
  tcp->needCode = false;
  server.Write(TcpFrames::Build(kChat, Bytes(3'145'720, 'x')));
  ASSERT_TRUE(AwaitHeard(1));
  EXPECT_EQ(heard[0].size(), 3'145'720u);

  // The size in the line is the length plus its own four bytes: 0x2ffffd is 3145725, which gives
  // 3145729. The second sum, 2147483651, no longer fits a signed 32-bit number. The third is one
  // byte short of a length and an id.
  const std::pair<Bytes, const char*> kCases[] = {
      {{0xfd, 0xff, 0x2f, 0}, "a frame of 3145729 bytes, more than the 3145728 that one may have"},
      {{0xff, 0xff, 0xff, 0x7f}, "a frame of 2147483651 bytes, more than the 3145728 that one may have"},
      {{3, 0, 0, 0}, "a frame of 7 bytes, too short for a message id"},
  };
  for (const auto& [length, why] : kCases) {
    SCOPED_TRACE(why);
    const int before = disconnects;
    const std::size_t errors = log.Lines(engine::LogLevel::Error).size();
    server.Write(Joined({length, {kChat, 0, 0, 0}}));
    ASSERT_TRUE(AwaitThreads([&] { return disconnects == before + 1; }));
    const std::vector<std::string> lines = log.Lines(engine::LogLevel::Error);
    ASSERT_EQ(lines.size(), errors + 1);
    EXPECT_EQ(lines.back(), fmt::format("the message server sent {}; it is given up", why));
    Reconnect();
  }
  // None of the broken frames has reached the handler.
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(TcpNetTest, APeerThatHangsUpLeavesALineThatSaysSo) {
  server.Drop();
  ASSERT_TRUE(AwaitThreads([this] { return disconnects == 1; }));
  // Further frames must not report the same loss again.
  RunFrames(3);
  EXPECT_EQ(log.Count("the message server has closed the connection"), 1);
  tcp->CloseAll();
  EXPECT_EQ(log.Count("network is closed!"), 1);
}

TEST_F(TcpNetTest, DispatchesThreeMessagesAFrameAndKeepsTheRestThroughAReconnect) {
  // The drop is reported only after all that came before it has been queued.
  const Bytes chat = Chat("x");
  // Ten messages, nine of them chats. No frame runs until the client has noticed the drop, so all
  // ten are still waiting then.
  server.Write(Joined({chat, kHeartbeat, chat, chat, chat, chat, chat, chat, chat, chat}));
  server.Drop();
  while (tcp->IsConnected()) std::this_thread::yield();
  int messages = 0;
  tcp->SetReceiveInvoke(Forever(), [&] { ++messages; });
  RunFrames(3);
  EXPECT_EQ(disconnects, 1);

  Reconnect();
  std::vector<int> counts;
  // Nothing is handed on while the client is disconnected. The frame that completes the reconnect
  // hands on the first three, so the count is 3 before this loop runs a frame, and the tenth
  // message is left for the last. The heartbeat counts as a message but is not heard.
  for (int i = 0; i < 4; ++i, RunFrames()) counts.push_back(messages);
  EXPECT_THAT(counts, ElementsAre(3, 6, 9, 10));
  EXPECT_EQ(heard.size(), 9u);

  tcp->Reconnect(Forever(), [] { FAIL() << "it is connected already"; });
  RunFrames();
}

TEST_F(TcpNetTest, KeepsAsMuchAsMayWaitAndTakesOneMoreForALoss) {
  constexpr std::size_t kBody = 1024 * 1024;
  // The first case reaches the limit on the number of messages, the second the limit on their
  // bytes, with far fewer messages.
  const struct {
    const char* name;
    Bytes frame;
    std::size_t fitting;
  } kCases[] = {
      {"heartbeats", kHeartbeat, TcpNet::kMostWaitingMessages},
      {"large bodies", TcpFrames::Build(kChat, Bytes(kBody, 'x')), TcpNet::kMostWaitingBytes / kBody},
  };
  // Unenciphered bodies keep their exact size, on which the number that fits depends.
  tcp->needCode = false;
  int messages = 0;
  tcp->SetReceiveInvoke(Forever(), [&] { ++messages; });
  for (int losses = 0; const auto& [name, frame, fitting] : kCases) {
    SCOPED_TRACE(name);
    Bytes all;
    for (std::size_t i = 0; i < fitting; ++i) all.insert(all.end(), frame.begin(), frame.end());
    server.Write(all);
    ASSERT_TRUE(AwaitWithoutFrames([&] { return tcp->WaitingMessages() == fitting; }));
    EXPECT_TRUE(tcp->IsConnected());

    // One frame beyond the limit ends the connection and empties the queue, so no handler sees
    // even those messages that had fitted.
    server.Write(frame);
    ASSERT_TRUE(AwaitWithoutFrames([&] { return !tcp->IsConnected(); }));
    EXPECT_EQ(tcp->WaitingMessages(), 0u);
    RunFrames(3);
    EXPECT_EQ(disconnects, ++losses);
    EXPECT_EQ(messages, 0);
    Reconnect();
  }
}

TEST_F(TcpNetTest, EachHandledMessageGivesItsBytesBackToWhatMayWait) {
  // Far more than may wait at once, but each message is handled before the next comes.
  constexpr std::size_t kBody = 1024 * 1024;
  // Twice as many bytes as may wait at once, so the test fails if handled messages still count.
  constexpr std::size_t kMessages = 2 * TcpNet::kMostWaitingBytes / kBody;
  const Bytes frame = TcpFrames::Build(kChat, Bytes(kBody, 'x'));
  tcp->needCode = false;
  std::size_t handled = 0;
  tcp->RegistFunc(Forever(), kChat, [&](const TcpNet::Body& body) { handled += body && body->size() == kBody; });
  while (handled < kMessages) {
    const std::size_t before = handled;
    server.Write(frame);
    // A loss ends the wait too, so that the next line can say how far it came.
    ASSERT_TRUE(AwaitThreads([&] { return handled > before || disconnects > 0; }));
    ASSERT_EQ(disconnects, 0) << "lost after " << handled << " messages of 1 MiB, each handled as it came";
  }
  EXPECT_EQ(tcp->WaitingMessages(), 0u);
  EXPECT_TRUE(tcp->IsConnected());
}

TEST_F(TcpNetTest, AServerThatFloodsIsOneLossAndWhatWaitsIsLetGo) {
  // Left alone, a flood of heartbeats filled gigabytes in seconds.
  std::jthread flood([this] {
    Bytes chunk;
    // 8192 heartbeats of 8 bytes make a chunk of 64 KiB, and a thousand chunks about 8 million
    // messages.
    for (int i = 0; i < 8192; ++i) chunk.insert(chunk.end(), kHeartbeat.begin(), kHeartbeat.end());
    try {
      for (int i = 0; i < 1000; ++i) server.Write(chunk);
    } catch (const std::system_error&) {
      // The client has closed.
    }
  });
  std::size_t most = 0;
  // The queue is sampled each time the condition is checked, while frames go on handling messages.
  ASSERT_TRUE(AwaitThreads([&] {
    most = std::max(most, tcp->WaitingMessages());
    return disconnects == 1;
  }));
  // The thread writes to the server's present connection, which `Reconnect` replaces, so it has to
  // be over by then.
  flood.join();
  EXPECT_LE(most, TcpNet::kMostWaitingMessages);
  EXPECT_EQ(tcp->WaitingMessages(), 0u);
  RunFrames(3);
  EXPECT_EQ(disconnects, 1);
  EXPECT_EQ(log.Count("may wait"), 1);

  Reconnect();
  server.Write(Chat("after"));
  ASSERT_TRUE(AwaitHeard(1));
  EXPECT_THAT(heard, ElementsAre("after"));
}

TEST_F(TcpNetTest, APeerThatStopsReadingIsOneLossOnceTooMuchIsUnsent) {
  // The server reads none of these 128 MiB, so they pile up in the client once the socket takes no
  // more.
  for (int i = 0; i < 128; ++i) tcp->SendDataToServer(Bytes(1024 * 1024));
  ASSERT_TRUE(AwaitThreads([this] { return disconnects == 1; }));
  RunFrames(3);
  EXPECT_EQ(disconnects, 1);
  EXPECT_EQ(log.Count("unread"), 1);
  Reconnect();
  tcp->SendDataToServer(Chat("next"));
  // The first bytes on the new connection are the new chat: what was unsent at the loss is not
  // sent again.
  EXPECT_EQ(server.Read(16), Chat("next"));
}

TEST_F(TcpNetClientTest, TakesNothingSentWhileConnectingForALoss) {
  // The connect takes about a second, and the first heartbeat falls due before it is up.
  server.ListenSlowly();
  Open();
  tcp->SendDataToServer(Chat("early"));
  clock->Advance(1);
  server.Accept();
  ASSERT_TRUE(AwaitThreads([this] { return connects == 1; }));
  ASSERT_EQ(disconnects, 0);
  // Both were kept until the connection was up and come in the order they were made: 16 + 8 = 24
  // bytes.
  EXPECT_EQ(server.Read(24), Joined({Chat("early"), kHeartbeat}));

  // A real loss after the slow start is still reported, and once.
  server.Drop();
  ASSERT_TRUE(AwaitThreads([this] { return disconnects == 1; }));
  RunFrames(3);
  EXPECT_EQ(disconnects, 1);
}

TEST_F(TcpNetClientTest, GivesUpAConnectThatHangsAfterFiveSecondsAsOneLoss) {
  // The server's queue stays full and nothing is accepted: the kernel alone would go on trying for minutes.
  server.ListenSlowly();
  Open();
  tcp->SendDataToServer(Chat("lost"));
  // The limit of five seconds is on the test's clock, so the test need not wait them out.
  clock->Advance(5);
  ASSERT_TRUE(AwaitThreads([this] { return disconnects == 1; }));
  RunFrames(3);
  EXPECT_EQ(disconnects, 1);

  // Held back for nearly as long, the next comes up in time and is no loss.
  tcp->Reconnect(Forever(), [this] { ++connects; });
  // Just short of the limit, and counted afresh from the reconnect.
  clock->Advance(4.9);
  server.Accept();
  ASSERT_TRUE(AwaitThreads([this] { return connects == 1; }));
  EXPECT_EQ(disconnects, 1);
  EXPECT_EQ(log.Count("(" + tcp->GetNetUrl() + ")连接失败"), 1);
}

TEST_F(TcpNetTest, KeepsItsOneReceiveBufferThroughReconnects) {
  // Half a frame is left in the buffer when the connection drops; the next connection's stream starts afresh.
  const int buffers = largeArrays;
  const Bytes chat = Chat("lost");
  // Five bytes are the length and one byte of the id. If they stayed in the buffer, the next
  // connection's first frame would be read from the wrong place.
  server.Write(engine::ByteView(chat).first(5));
  server.Drop();
  ASSERT_TRUE(AwaitThreads([this] { return disconnects == 1; }));
  Reconnect();
  server.Write(Chat("next"));
  ASSERT_TRUE(AwaitHeard(1));
  EXPECT_THAT(heard, ElementsAre("next"));
  // The count was taken when the client was already connected, so one more would be a second
  // buffer.
  EXPECT_EQ(largeArrays, buffers);
}

TEST_F(TcpNetTest, BeatsAfterASecondThenEveryFifteenAndOnRegainingFocus) {
  clock->Advance(1);
  EXPECT_EQ(server.Read(8), kHeartbeat);

  // The next beat is due 15 seconds after the last. At 14 only the chat arrives, and one second
  // later the heartbeat.
  clock->Advance(14);
  tcp->SendDataToServer(Chat("early"));
  EXPECT_EQ(server.Read(16), Chat("early"));
  clock->Advance(1);
  EXPECT_EQ(server.Read(8), kHeartbeat);

  engine::TheScene().Broadcast([](engine::Component& component) { component.OnFocus(true); });
  tcp->CloseAll();
  // Asking for more than can come reads up to the close, so this shows that regaining focus sent
  // exactly one heartbeat, and that it went out before the client closed.
  EXPECT_EQ(server.Read(100), kHeartbeat);
}

TEST_F(TcpNetTest, SendsLargeFramesWholeAndInOrder) {
  // Larger than any frame the client would accept: that limit holds for receiving only.
  const Bytes large = TcpFrames::Build(kChat, Bytes(8'000'000, 'x'));
  tcp->SendDataToServer(large);
  tcp->SendDataToServer(Chat("next"));
  EXPECT_TRUE(server.Read(large.size()) == large);
  EXPECT_EQ(server.Read(16), Chat("next"));
}

TEST_F(TcpNetTest, SurvivesSendingToAPeerThatIsGoneAndQuitsOnOneThatDoesNotRead) {
  server.Drop();
  for (int i = 0; i < 100; ++i) tcp->SendDataToServer(Chat("anyone?"));
  ASSERT_TRUE(AwaitThreads([this] { return disconnects == 1; }));

  Reconnect();
  // Nobody reads this, so much of it is unsent when the shutdown comes, which must end all the
  // same.
  tcp->SendDataToServer(Bytes(32'000'000));
  Shutdown();
  // One line for each of the two connections; the shutdown closes the second without reporting a
  // loss.
  EXPECT_EQ(log.Count("network is closed!"), 2);
  EXPECT_EQ(disconnects, 1);
}

TEST_F(TcpNetTest, AHandlerMayCloseTheClient) {
  tcp->RegistFunc(Forever(), kChat, [this](const TcpNet::Body&) {
    heard.emplace_back("closing");
    tcp->CloseAll();
  });
  // Both may be handed on in one frame, so the client has to stop in the middle of it once the
  // first handler has closed it.
  server.Write(Joined({Chat("a"), Chat("b")}));
  ASSERT_TRUE(AwaitHeard(1));
  RunFrames(2);
  EXPECT_THAT(heard, ElementsAre("closing"));
  EXPECT_EQ(disconnects, 0);
  EXPECT_EQ(node.Parent(), nullptr);
}

TEST_F(TcpNetTest, ReportsAddressesThatLeadNowhere) {
  // It never listens, so its port refuses the connection.
  const MessageServer deaf;
  // Closing on purpose is no loss, so the one awaited below comes from the failed reconnect.
  tcp->CloseAll();
  tcp->ChangeAddrPort(deaf.kAddress, deaf.Port());
  tcp->Reconnect(Forever(), nullptr);
  ASSERT_TRUE(AwaitThreads([this] { return disconnects == 1; }));
  EXPECT_EQ(log.Count("(" + tcp->GetNetUrl() + ")连接失败"), 1);

  // A host name is refused, since an address in numbers is needed; the next line has a valid
  // address but a port above 65535.
  EXPECT_THROW(TcpNet::NewInstance(Forever(), "localhost", 1, node, nullptr), std::invalid_argument);
  EXPECT_THROW(TcpNet::NewInstance(Forever(), "::1", 65536, node, nullptr), std::invalid_argument);
  EXPECT_FALSE(engine::App().quitRequested);
  TcpNet::NewInstance(Forever(), "", 1, node, nullptr);
  EXPECT_TRUE(engine::App().quitRequested);
}

}  // namespace
