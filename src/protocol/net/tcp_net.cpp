/*
 * Joins the connection's thread to the main thread. Enqueue deciphers messages on the former and
 * queues them under a mutex; the Updater takes a few in each frame and runs their handlers, and it
 * also reports when the connection comes up or is lost. Connect makes a connection and its pump
 * together and CloseAll drops both, so a pump that still has its client can count on a connection.
 */
#include "protocol/net/tcp_net.h"

#include <fmt/core.h>

#include "engine/loop/application.h"
#include "engine/scene/node.h"
#include "foundation/build_settings.h"

// The pump: it reports on one connection and dispatches the client's messages while that is up.
class TcpNet::Updater final : public engine::Component {
 public:
  void SetTcp(TcpNet& tcp) {
    _tcp = tcp;
    // The pump sits on the client's node, so this keeps the client, too, alive when the scene
    // changes.
    GetNode().SetParent(nullptr, engine::Keep::WorldPlacement);
    GetNode().KeepAcrossScenes();
  }

  void SetOnConnected(engine::Callback<> connected) { _connected = std::move(connected); }
  void ListenDisConnected(engine::Callback<> disconnected) { _disconnected = std::move(disconnected); }

  // A component is removed only at the end of the frame, when the client may have its next connection already.
  void Remove() {
    _tcp = nullptr;
    Destroy();
  }

  void OnFocus(bool hasFocus) override {
    // Sent besides the connection's regular heartbeat, whose timing it does not change.
    if (hasFocus && _tcp && _tcp->IsConnected()) _tcp->_connection->SendHeartbeat();
  }

  void OnQuit() override {
    if (_tcp) _tcp->CloseAll();
  }

 private:
  static constexpr int kMessagesPerFrame = 3;

  void Update(float) override {
    if (!_tcp) return;
    const bool isUp = _tcp->IsConnected();
    // A connect that fails shows only as an error, since `_init` is still false. Once the
    // connection has been up, its loss is noticed even if the error is not set yet.
    if (_tcp->_connection->TakeError() || (_init && !isUp)) return _disconnected.CallOnce();
    if (!isUp) return;
    _init = true;
    _connected.CallOnce();
    for (int i = 0; i < kMessagesPerFrame; ++i) {
      // `_tcp` is tested each time because a handler may close the client, which clears it. Ten
      // waiting messages take four frames: 3, 3, 3 and 1.
      if (!_tcp || !_tcp->DispatchNext()) break;
    }
  }

  engine::Ref<TcpNet> _tcp;
  engine::Callback<> _connected;
  engine::Callback<> _disconnected;
  bool _init = false;  // It has seen the connection up.
};

TcpNet& TcpNet::NewInstance(engine::Owner owner, std::string addr, int port, engine::Node& trans, Action connected) {
  const BuildSettings& settings = engine::Service<BuildSettings>();
  TcpNet& tcp = trans.Add<TcpNet>();
  // The key and the iv must be in place before Connect, as the connection's thread may decipher
  // with them from then on.
  tcp._key = settings.messageKey;
  tcp._iv = settings.messageIv;
  tcp.ChangeAddrPort(std::move(addr), port);
  try {
    tcp.Connect({owner, std::move(connected)});
  } catch (...) {
    // Reached for an address that is not numeric, for example, so that no unusable client stays on
    // the node.
    tcp.Destroy();
    throw;
  }
  return tcp;
}

void TcpNet::RegistFunc(engine::Owner owner, std::int32_t msgId, std::function<void(const Body&)> func) {
  _invokeFuncPool[msgId] = {owner, std::move(func)};
}

void TcpNet::OnDisconnected(engine::Owner owner, Action call) {
  // Kept here as well as given to the pump, so that Connect can hand it to the pump of a later
  // connection.
  _disEvent = {owner, std::move(call)};
  if (_lastComponent) _lastComponent->ListenDisConnected(_disEvent);
}

void TcpNet::SendDataToServer(engine::Bytes frame) {
  // Without a connection the frame is dropped silently.
  if (_connection) _connection->Send(std::move(frame));
}

void TcpNet::Reconnect(engine::Owner owner, Action connted) {
  // While the connection is up `connted` is ignored. A connect still under way counts as not up,
  // and is closed and begun again.
  if (IsConnected()) return;
  CloseAll();
  Connect({owner, std::move(connted)});
}

void TcpNet::CloseAll() {
  if (!_connection) return;
  // Waits for the connection's thread to end. After this Enqueue cannot run, and the parser and
  // the heartbeat time are free for the next connection. Messages already queued stay queued.
  _connection.reset();
  engine::LogInfo("network is closed!");
  if (const auto pump = std::exchange(_lastComponent, nullptr)) pump->Remove();
}

void TcpNet::ChangeAddrPort(std::string addr, int port) {
  // Takes effect at the next Connect; a running connection keeps the address it was opened with.
  _addr = std::move(addr);
  _port = port;
}

std::string TcpNet::GetNetUrl() const { return fmt::format("{}:{}", _addr, _port); }

void TcpNet::Connect(engine::Callback<> connected) {
  if (_addr.empty()) return engine::App().Quit();
  try {
    _connection = TcpConnection::Open(_addr, _port, _lastSendSec, _parser, std::bind_front(&TcpNet::Enqueue, this));
  } catch (const TcpConnection::StartError& error) {
    engine::LogInfo("连接超时，服务器没有响应！线程终结");
    engine::LogError(fmt::format("{}\n{}", error.what(), GetNetUrl()));
    // There is no pump yet to report the failure, so it is reported from here.
    return _disEvent();
  }
  // A new pump for each connection, so that `_init` starts out false again.
  _lastComponent = GetNode().Add<Updater>();
  _lastComponent->SetTcp(*this);
  _lastComponent->SetOnConnected(std::move(connected));
  _lastComponent->ListenDisConnected(_disEvent);
}

// On the connection's thread. False gives the connection up.
bool TcpNet::Enqueue(std::int32_t msgId, engine::ByteView body) {
  // Done before the lock is taken, so that deciphering does not hold up the main thread. A message
  // that cannot be deciphered is queued without data, and its handler still hears of it.
  Body data = needCode && !body.empty() ? DecryptFromBytes(body, engine::AsBytes(_key), engine::AsBytes(_iv))
                                        : engine::Bytes(body.begin(), body.end());
  const std::size_t bytes = data ? data->size() : 0;
  std::deque<ReceiveData> letGo;  // Freed once the lock is.
  const std::lock_guard lock(_queueMutex);
  // A message that exactly fills the byte limit is still accepted. Those without data add no
  // bytes, so only the count limits them.
  if (_receiveQueue.size() < kMostWaitingMessages && _waitingBytes + bytes <= kMostWaitingBytes) {
    _receiveQueue.push_back({std::move(data), msgId});
    _waitingBytes += bytes;
    return true;
  }
  engine::LogError(fmt::format("the message server sent more than may wait ({} messages, {} bytes); it is given up",
                               _receiveQueue.size(), _waitingBytes));
  // Giving up drops the messages that were waiting as well as the one refused.
  letGo.swap(_receiveQueue);
  _waitingBytes = 0;
  return false;
}

std::size_t TcpNet::WaitingMessages() const {
  const std::lock_guard lock(_queueMutex);
  return _receiveQueue.size();
}

bool TcpNet::DispatchNext() {
  std::unique_lock lock(_queueMutex);
  if (_receiveQueue.empty()) return false;
  const ReceiveData message = std::move(_receiveQueue.front());
  _receiveQueue.pop_front();
  _waitingBytes -= message.data ? message.data->size() : 0;
  // Handlers must run unlocked. One that calls CloseAll waits for the connection's thread, which
  // could itself be waiting for this lock in Enqueue.
  lock.unlock();

  _dataReceiveInvoke();
  // Heartbeats need no handler, but they have run the receive callback above and count towards the
  // frame's messages.
  if (message.MsgId == TcpFrames::heartBeatId) return true;
  if (const auto handler = _invokeFuncPool.find(message.MsgId); handler != _invokeFuncPool.end() && handler->second) {
    handler->second(message.data);
  } else {
    engine::LogWarning(fmt::format("消息id ->{} 没有注册", message.MsgId));
  }
  return true;
}
