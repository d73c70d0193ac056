/*
 * Carries records over a TcpNet client: outgoing ones are marshalled, enciphered if asked and
 * framed, and incoming bodies are read into a fresh record for the handler of their id. Callbacks
 * that wait for an id are kept apart from its handler and run from inside it, so an id needs a
 * registered handler for its message to end a loading mask early.
 */
#include "protocol/net/socket_tcp.h"

#include "engine/core/service.h"
#include "engine/scene/node.h"
#include "foundation/build_settings.h"
#include "foundation/utils/bytes.h"
#include "foundation/utils/text.h"
#include "protocol/net/net_ui.h"
#include "protocol/serializer/proto.h"

namespace {

constexpr float kLongestWaitSeconds = 10;

}  // namespace

SocketTcp& SocketTcp::NewInstance(engine::Owner owner, std::string addr, int port, engine::Node& trans,
                                  Action connected) {
  TcpNet& client = TcpNet::NewInstance(owner, std::move(addr), port, trans, std::move(connected));
  SocketTcp& service = trans.Add<SocketTcp>();
  service._netSupport = client;
  return service;
}

void SocketTcp::RegistFunc(engine::Owner owner, MsgId msgId, std::function<Record()> makeEmpty,
                           std::function<void(Record)> func) {
  // The masks are the service's, and end even when the handler's owner is gone.
  const engine::Callback<Record> handler(owner, std::move(func));
  // Registered under the service as owner because the lambda uses `this`; the handler's own owner
  // is tested only after the waiting callbacks have run.
  _netSupport->RegistFunc(this, msgId.number, [this, msgId, makeEmpty, handler](const TcpNet::Body& body) {
    InvokeWaitingEvent(msgId, false);
    if (!handler) return;
    const Record record = body ? makeEmpty() : nullptr;
    if (record) Serializer::BinaryReader(*body, Serializer::ByteOrder::LittleEndian).RawReadStruct(*record);
    handler(record);
  });
}

void SocketTcp::SendDataToServer(MsgId msgId, const Serializer::ISerializable& record, bool needWait) {
  engine::Bytes body = Serializer::Proto::Marshal(record);
  // Governs sending only. The client deciphers what it receives by a flag of its own, with the
  // same key settings.
  if (needCode) {
    const BuildSettings& settings = engine::Service<BuildSettings>();
    body = UtilsExtend::DesEncipher(body, engine::AsBytes(settings.messageKey), engine::AsBytes(settings.messageIv));
  }
  _netSupport->SendDataToServer(TcpFrames::Build(msgId.number, body));
  if (!needWait) return;
  const std::string tips = UtilsExtend::ColorText("connecting...", "white");
  const NetUi::EndMask endMask = engine::Service<NetUi>().Loading(tips, kLongestWaitSeconds);
  // Listening after the send misses nothing: messages are dispatched from the main thread's frame
  // update, which cannot run in between.
  ListenMsgIdWait(this, msgId, [endMask](bool) { endMask(); });
}

void SocketTcp::ListenMsgIdWait(engine::Owner owner, MsgId id, std::function<void(bool)> action) {
  _waitingEvent[id.number].emplace_back(owner, std::move(action));
}

void SocketTcp::InvokeWaitingEvent(MsgId id, bool error) {
  // The list is taken out before any callback runs, so one that listens for the same id again
  // waits for the next message and does not alter the list being walked.
  const auto waiting = _waitingEvent.extract(id.number);
  if (!waiting) return;
  for (const engine::Callback<bool>& action : waiting.mapped()) action(error);
}

void SocketTcp::OnDestroy() {
  if (_netSupport) _netSupport->Destroy();
}
