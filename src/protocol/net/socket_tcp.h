#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "protocol/net/tcp_net.h"
#include "protocol/serializer/format.h"

// The scripts' connection to the message server, in records of the binary object format. It lives on a node beside the
// TcpNet that does its work, and ends with that node. Main thread only.
class SocketTcp final : public engine::Component {
 public:
  using Action = TcpNet::Action;
  using Record = std::shared_ptr<Serializer::ISerializable>;

  // A number, or a member of the caller's enumeration of messages.
  struct MsgId {
    template <class Id>
    requires std::integral<Id> || std::is_enum_v<Id> MsgId(Id id) : number(static_cast<std::int32_t>(id)) {}

    std::int32_t number;
  };

  // Starts connecting, as TcpNet::NewInstance does.
  static SocketTcp& NewInstance(engine::Owner owner, std::string addr, int port, engine::Node& trans, Action connected);

  // Sets the handler of an id, in place of any other. `makeEmpty` gives the record that a message is read into; a null
  // record leaves it empty. The handler gets null for a message that could not be deciphered, and is not called for one
  // that cannot be read.
  void RegistFunc(engine::Owner owner, MsgId msgId, std::function<Record()> makeEmpty,
                  std::function<void(Record)> func);

  // With `needWait`, a mask stays up until a message of that id reaches its handler, for 10 s at most.
  void SendDataToServer(MsgId msgId, const Serializer::ISerializable& record, bool needWait);

  // The same for record types that are known at compile time. A filler may be empty.
  template <class T>
  void RegistFunc(engine::Owner owner, MsgId msgId, std::function<void(std::shared_ptr<T>)> func) {
    const auto makeEmpty = [] { return std::make_shared<T>(); };
    RegistFunc(owner, msgId, makeEmpty, [func = std::move(func)](const Record& record) {
      if (func) func(std::static_pointer_cast<T>(record));
    });
  }

  template <class T>
  void SendDataToServer(MsgId msgId, const std::function<void(T&)>& fill, bool needWait) {
    T record;
    if (fill) fill(record);
    SendDataToServer(msgId, record, needWait);
  }

  // A request and its answer under one id.
  template <class Request, class Answer>
  void SendAndListen(engine::Owner owner, MsgId msgId, const std::function<void(Request&)>& req,
                     std::function<void(std::shared_ptr<Answer>)> res, bool needWait) {
    RegistFunc<Answer>(owner, msgId, std::move(res));
    SendDataToServer<Request>(msgId, req, needWait);
  }

  template <class Request, class Answer>
  void SendAndListen(engine::Owner owner, MsgId msgId, std::function<void(std::shared_ptr<Answer>)> res,
                     bool needWait) {
    SendAndListen<Request, Answer>(owner, msgId, nullptr, std::move(res), needWait);
  }

  // Callbacks that wait for an id. Its next message runs them with false, ahead of its handler, and forgets them.
  void ListenMsgIdWait(engine::Owner owner, MsgId id, std::function<void(bool)> action);
  void InvokeWaitingEvent(MsgId id, bool error);

  // These are the client's.
  void OnDisconnected(engine::Owner owner, Action call) { _netSupport->OnDisconnected(owner, std::move(call)); }
  void SetReceiveInvoke(engine::Owner owner, Action call) { _netSupport->SetReceiveInvoke(owner, std::move(call)); }
  void Reconnect(engine::Owner owner, Action connted) { _netSupport->Reconnect(owner, std::move(connted)); }
  void CloseAll() { _netSupport->CloseAll(); }
  void ChangeAddrPort(std::string addr, int port) { _netSupport->ChangeAddrPort(std::move(addr), port); }
  const std::string& GetNetAddr() const { return _netSupport->GetNetAddr(); }
  int GetNetPort() const { return _netSupport->GetNetPort(); }
  std::string GetNetUrl() const { return _netSupport->GetNetUrl(); }

  // Whether what it sends is enciphered.
  bool needCode = true;

 private:
  void OnDestroy() override;

  engine::Ref<TcpNet> _netSupport;
  std::map<std::int32_t, std::vector<engine::Callback<bool>>> _waitingEvent;
};
