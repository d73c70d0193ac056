#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "foundation/utils/bytes.h"
#include "protocol/net/tcp_connection.h"

// The scripts' connection to the message server, in bytes. Frames are received and deciphered in the background; every
// handler and callback runs on the main thread, at most three messages a frame. The client lives on a node and ends
// with it. It retries nothing by itself.
class TcpNet final : public engine::Component {
 public:
  // A body that could not be deciphered is absent.
  using Body = std::optional<engine::Bytes>;
  using Action = std::function<void()>;

  // Starts connecting, and makes the node a root that stays across scenes. The address is numeric: any other throws
  // std::invalid_argument, and an empty one quits the game.
  static TcpNet& NewInstance(engine::Owner owner, std::string addr, int port, engine::Node& trans, Action connected);

  // Each replaces the one before. `OnDisconnected` runs once for each connection that fails or drops, and
  // `SetReceiveInvoke` ahead of every message, heartbeats included.
  void RegistFunc(engine::Owner owner, std::int32_t msgId, std::function<void(const Body&)> func);
  void OnDisconnected(engine::Owner owner, Action call);
  void SetReceiveInvoke(engine::Owner owner, Action call) { _dataReceiveInvoke = {owner, std::move(call)}; }

  // Sends a whole frame; while connecting, it waits for the connection, five seconds at most. A failure is reported as
  // a disconnection.
  void SendDataToServer(engine::Bytes frame);

  // Reconnecting does nothing while connected. Handlers and the messages that are waiting outlast both.
  bool IsConnected() const { return _connection && _connection->IsConnected(); }
  void Reconnect(engine::Owner owner, Action connted);
  void CloseAll();

  // Where the next connect goes.
  void ChangeAddrPort(std::string addr, int port);
  const std::string& GetNetAddr() const { return _addr; }
  int GetNetPort() const { return _port; }
  std::string GetNetUrl() const;

  // For scripts that build and read frames themselves. The two "BigEnd" helpers are little-endian, as frames are; the
  // names are the ones that scripts know.
  static constexpr auto& DecryptFromBytes = UtilsExtend::DecryptFromBytes;
  static constexpr auto& IntoBytesBigEnd = UtilsExtend::IntoBytesBigEnd;
  static constexpr auto& BytesToIntBigEnd = UtilsExtend::BytesToIntBigEnd;

  // Whether received bodies are deciphered.
  std::atomic<bool> needCode = true;

  // What may wait for the pump, which hands on three messages a frame: at sixty frames a second, these are minutes of
  // messages, and over twenty of the largest bodies. A server that sends more, say a flood of heartbeats, costs one
  // loss, as a broken connection does, and what waits is let go.
  static constexpr std::size_t kMostWaitingMessages = 65'536;
  static constexpr std::size_t kMostWaitingBytes = 64 * 1024 * 1024;

  // How many received messages wait for the pump, heartbeats included.
  std::size_t WaitingMessages() const;

 private:
  class Updater;

  struct ReceiveData {
    Body data;
    std::int32_t MsgId = 0;
  };

  void OnDestroy() override { CloseAll(); }

  void Connect(engine::Callback<> connected);
  bool Enqueue(std::int32_t msgId, engine::ByteView body);
  bool DispatchNext();

  std::string _addr;
  int _port = 0;
  std::map<std::int32_t, engine::Callback<const Body&>> _invokeFuncPool;
  engine::Callback<> _disEvent;
  engine::Callback<> _dataReceiveInvoke;
  engine::Ref<Updater> _lastComponent;

  // What the connection's thread uses; the connection comes last, so that it is the first to go. Each connection
  // receives into the one buffer that the client was made with.
  std::string _key;
  std::string _iv;
  std::int64_t _lastSendSec = 0;
  TcpFrames::Parser _parser;
  mutable std::mutex _queueMutex;
  std::deque<ReceiveData> _receiveQueue;
  std::size_t _waitingBytes = 0;  // Of the bodies in the queue.
  std::unique_ptr<TcpConnection> _connection;
};
