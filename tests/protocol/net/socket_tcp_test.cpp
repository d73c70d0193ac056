/*
 * Connects a SocketTcp to a local message server and checks frames in both directions. The fixture
 * brings the connection up before a test starts; the tests then write frames from the peer and
 * wait until the handlers have noted them in `ui.shown`. Message 21 is used throughout, by its
 * enum or by its bare number.
 */
#include "protocol/net/socket_tcp.h"

#include <gmock/gmock.h>

#include "protocol/serializer/proto.h"
#include "protocol/serializer/record.h"
#include "support/message_server.h"
#include "support/net_test.h"

namespace {

using engine::Bytes;
using engine::Forever;
using Serializer::Proto::Marshal;
using test::MessageServer;
using testing::ElementsAre;

enum class Msg { Score = 21 };

struct Score : Serializer::Record<Score> {
  std::int32_t Points = 0;
  TALVIK_FIELDS(Points);
};

Bytes Encoded(int points) {
  Score score;
  score.Points = points;
  return Marshal(score);
}

// A record whose fields are known only at run time.
struct Numbers : Serializer::ISerializable {
  explicit Numbers(std::vector<std::int32_t> numbers) : fields(std::move(numbers)) {}

  void Serialize(Serializer::BinaryWriter& writer) const override {
    for (const std::int32_t field : fields) writer.Write(field);
  }
  // Reads as many numbers as the vector already holds, so whoever makes an empty record has to
  // give it its size.
  void Deserialize(Serializer::BinaryReader& reader) override {
    for (std::int32_t& field : fields) field = reader.Read<std::int32_t>();
  }
  // Gives one flag per field, true for zero, in the same order as Serialize, because fields are
  // told apart by position.
  void Detect(Serializer::BinaryWriter& writer) const override {
    for (const std::int32_t field : fields) writer.Detect(field == 0);
  }

  std::vector<std::int32_t> fields;
};

class SocketTcpTest : public test::NetTest {
 protected:
  // The peer has to listen before the client connects. Waiting for `isUp` keeps a test from
  // sending before the connection is ready.
  SocketTcpTest() {
    peer.Listen();
    tcp = SocketTcp::NewInstance(Forever(), peer.kAddress, peer.Port(), engine::Node::Create("Net"),
                                 [this] { isUp = true; });
    peer.Accept();
    EXPECT_TRUE(AwaitThreads([this] { return isUp; }));
  }

  // Reads exactly the length of the frame, so successive calls check successive frames.
  void ExpectSent(const Bytes& frame) const { EXPECT_EQ(peer.Read(frame.size()), frame); }

  std::function<void(std::shared_ptr<Score>)> Note() {
    // Notes a null record as "none", which keeps it apart from a record with 0 points.
    return [this](const auto& score) { ui.shown.push_back(score ? std::to_string(score->Points) : "none"); };
  }

  MessageServer peer;
  engine::Ref<SocketTcp> tcp;
  bool isUp = false;
};

TEST_F(SocketTcpTest, AnAnswerEndsEveryMaskOfItsIdBeforeItsHandlerRuns) {
  const auto fill = [](Score& score) { score.Points = 5; };
  tcp->SendAndListen<Score, Score>(Forever(), Msg::Score, fill, nullptr, true);
  // This overload takes no function to fill the record, so a Score with 0 points goes out.
  tcp->SendAndListen<Score, Score>(Forever(), Msg::Score, Note(), true);
  ExpectSent(MessageServer::Frame(21, Encoded(5)));
  ExpectSent(MessageServer::Frame(21, Encoded(0)));

  for (const int points : {8, 9}) peer.Write(MessageServer::Frame(21, Encoded(points)));
  ASSERT_TRUE(AwaitThreads([this] { return ui.shown.size() == 6; }));
  const std::string mask = "mask <color=white>connecting...</color>";
  // The first answer ends both masks before "8" is noted. The handler stays registered and takes
  // the second answer too.
  EXPECT_THAT(ui.shown, ElementsAre(mask, mask, "end mask", "end mask", "8", "9"));
}

TEST_F(SocketTcpTest, TellsUnreadableNullAndUndecipherableBodiesApart) {
  tcp->RegistFunc<Score>(Forever(), Msg::Score, Note());
  // Registered after the handler, yet "came" is noted before "0", and once only although more
  // messages follow.
  tcp->ListenMsgIdWait(Forever(), Msg::Score, [this](bool error) { ui.shown.push_back(error ? "error" : "came"); });
  peer.Write(MessageServer::Frame(21, {}));
  peer.Write(MessageServer::Frame(21, Marshal(nullptr)));
  peer.Write(TcpFrames::Build(21, Bytes{1, 2, 3}));
  ASSERT_TRUE(AwaitThreads([this] { return ui.shown.size() == 3; }));
  // The empty body gives a default record with 0 points and the marshalled null gives "none". The
  // last frame, built without the server's enciphering, reaches no handler and leaves the one
  // exception.
  EXPECT_THAT(ui.shown, ElementsAre("came", "0", "none"));
  EXPECT_EQ(log.TakeExceptions().size(), 1u);
}

TEST_F(SocketTcpTest, TakesRecordsThatAreShapedAtRunTime) {
  // This changes what is sent: the frame below is expected plain. The peer's answer is still
  // enciphered and is still read.
  tcp->needCode = false;
  tcp->SendDataToServer(21, Numbers({5}), false);
  ExpectSent(TcpFrames::Build(21, Encoded(5)));

  SocketTcp::Record answer;
  const auto makeEmpty = [] { return std::make_shared<Numbers>(std::vector{-1, -1}); };
  tcp->RegistFunc(Forever(), 21, makeEmpty, [&](const SocketTcp::Record& record) { answer = record; });
  peer.Write(MessageServer::Frame(21, Encoded(8)));
  ASSERT_TRUE(AwaitThreads([&] { return answer != nullptr; }));
  // The answer carries one field. The second reads as 0 instead of keeping its -1, so missing
  // fields are overwritten.
  EXPECT_THAT(static_cast<Numbers&>(*answer).fields, ElementsAre(8, 0));

  tcp->Destroy();
  RunFrames();
  // An empty read shows that the connection is closed and that nothing more was sent.
  EXPECT_THAT(peer.Read(1), testing::IsEmpty());
}

}  // namespace
