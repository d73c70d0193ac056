#include <nlohmann/json.hpp>

#include "engine/ports/minor_protection.h"
#include "foundation/utils/web.h"
#include "hotupdate/script/bindings/binding.h"
#include "hotupdate/script/bindings/bindings.h"
#include "hotupdate/script/bindings/json_objects.h"
#include "hotupdate/script/bindings/script_record.h"
#include "protocol/net/log_push.h"
#include "protocol/net/logger_helper.h"
#include "protocol/net/login_invoker.h"
#include "protocol/net/service_provider.h"
#include "protocol/net/socket_tcp.h"
#include "protocol/serializer/record.h"

// The game server, the message server, the event log and the platform's login. A request is a record or nil, and the
// type of the answer is an argument.
namespace ScriptBridge {
namespace {

using engine::Owner;
using RecordHandler = std::function<void(Value)>;

// What nil is sent as, and what a message is read into once the domain that wanted it is gone.
struct EmptyRecord final : Serializer::Record<EmptyRecord> {
  TALVIK_FIELDS();
};

// The type stays a value, because it may end with its domain before the answer comes.
void SendToGameServer(Owner owner, ServiceData::Url id, const Value& request, const Value& answerType,
                      RecordHandler handler, bool loading, std::function<void()> onFailure) {
  if (handler) answerType.AsType();
  const auto decode = [answerType, handler](engine::ByteView answer) {
    if (handler && answerType.IsAlive()) handler(answer.empty() ? Value() : Unmarshal(answerType.AsType(), answer));
  };
  ServiceProvider::SendRecord(owner, id, RecordOf(request).get(), decode, loading, std::move(onFailure));
}

void Listen(SocketTcp& tcp, Owner owner, int id, const Value& answerType, RecordHandler handler) {
  answerType.AsType();
  const auto makeEmpty = [answerType]() -> SocketTcp::Record {
    return answerType.IsAlive() ? RecordOf(answerType.AsType().New()) : std::make_shared<EmptyRecord>();
  };
  tcp.RegistFunc(owner, id, makeEmpty, [handler](const SocketTcp::Record& record) {
    if (handler) handler(ValueOf(record));
  });
}

void Send(SocketTcp& tcp, int id, const Value& request, bool needWait) {
  if (request.IsNil()) return tcp.SendDataToServer(id, EmptyRecord(), needWait);
  tcp.SendDataToServer(id, *RecordOf(request), needWait);
}

void BindHttp(HostApi& api) {
  using ServiceProvider::ScriptState;
  Class<engine::WebForm>(api, "WebForm").Function("AddField", &engine::WebForm::AddField);
  Binding(api, "UtilsExtend").Function("PostRequest", &UtilsExtend::PostRequest);
  Binding(api, "ServiceProvider")
      .Static<engine::Service<ScriptState>, &ScriptState::sdkUid>("sdkUid")
      .Static<engine::Service<ScriptState>, &ScriptState::uidTmp>("uidTmp")
      .Function("LoginToken", &ServiceProvider::LoginToken)
      .Function("SetLoginToken", &ServiceProvider::SetLoginToken)
      .Function("GetGiftCode", &ServiceProvider::GetGiftCode)
      .Function("GetFormTodayCount", &ServiceProvider::GetFormTodayCount)
      .Function("CheckAdWatched", &ServiceProvider::CheckAdWatched)
      .Function("GetNowSec", &ServiceProvider::GetNowSec)
      .Function("UrlRequest", &ServiceProvider::UrlRequest)
      .Function("SendDataToServer", &SendToGameServer);
  Numbers(api, "LogPush.LogType", "Online CreateAccount CreateRole AdWatch Charge StoreBuy GamePlay PlayerLevel");
  Class<LogPush::LogBean>(api, "LogPush.LogBean").Fields<LogPush::LogBean>();
  Binding(api, "LogPush")
      .Function("NewLog", [](LogPush::LogType type, LogPush::Filler fill, std::optional<int> failed) {
        LogPush::NewLog(type, fill, failed.value_or(0));
      });
}

void BindTcp(HostApi& api) {
  Class<TcpNet, engine::Component>(api, "TcpNet")
      .MadeByHost()
      .Function("NewInstance", &TcpNet::NewInstance)
      .Function("RegistFunc", &TcpNet::RegistFunc)
      .Function("OnDisconnected", &TcpNet::OnDisconnected)
      .Function("SetReceiveInvoke", &TcpNet::SetReceiveInvoke)
      .Function("SendDataToServer", &TcpNet::SendDataToServer)
      .Function("IsConnected", &TcpNet::IsConnected)
      .Function("Reconnect", &TcpNet::Reconnect)
      .Function("CloseAll", &TcpNet::CloseAll)
      .Function("ChangeAddrPort", &TcpNet::ChangeAddrPort)
      .Function("GetNetAddr", &TcpNet::GetNetAddr)
      .Function("GetNetPort", &TcpNet::GetNetPort)
      .Function("GetNetUrl", &TcpNet::GetNetUrl)
      .Property("needCode", [](const TcpNet& net) { return net.needCode.load(); })
      .Function("SetNeedCode", [](TcpNet& net, bool needCode) { net.needCode = needCode; });
  Class<SocketTcp, engine::Component>(api, "SocketTcp")
      .MadeByHost()
      .Function("NewInstance", &SocketTcp::NewInstance)
      .Function("RegistFunc", &Listen)
      .Function("SendDataToServer", &Send)
      .Function("SendAndListen",
                [](SocketTcp& tcp, Owner owner, int id, const Value& request, const Value& answerType,
                   RecordHandler handler, bool needWait) {
                  Listen(tcp, owner, id, answerType, handler);
                  Send(tcp, id, request, needWait);
                })
      .Function("ListenMsgIdWait", [](SocketTcp& tcp, Owner owner, int id,
                                      std::function<void(bool)> action) { tcp.ListenMsgIdWait(owner, id, action); })
      .Function("InvokeWaitingEvent", [](SocketTcp& tcp, int id, bool error) { tcp.InvokeWaitingEvent(id, error); })
      .Function("OnDisconnected", &SocketTcp::OnDisconnected)
      .Function("SetReceiveInvoke", &SocketTcp::SetReceiveInvoke)
      .Function("Reconnect", &SocketTcp::Reconnect)
      .Function("CloseAll", &SocketTcp::CloseAll)
      .Function("ChangeAddrPort", &SocketTcp::ChangeAddrPort)
      .Function("GetNetAddr", &SocketTcp::GetNetAddr)
      .Function("GetNetPort", &SocketTcp::GetNetPort)
      .Function("GetNetUrl", &SocketTcp::GetNetUrl)
      .Field("needCode", &SocketTcp::needCode);
}

void BindLogin(HostApi& api) {
  using Token = engine::LoginSdk::AccessToken;
  using Profile = engine::LoginSdk::Profile;
  using Message = engine::MinorProtection::Message;
  using Listener = std::function<void(const std::optional<Token>&, const Profile&)>;
  Class<Token>(api, "AccessToken").Field("value", &Token::value);
  Class<Profile>(api, "Profile").Field("userId", &Profile::userId).Field("name", &Profile::name);
  Class<Message>(api, "MinorProtection.Message").Field("code", &Message::code);
  Event<Listener, const std::optional<Token>&, const Profile&>(api, "Event<AccessToken,Profile>");
  Class<LoginInvoker>(api, "LoginInvoker")
      .Function("Instance", &LoginInvoker::Instance)
      .Function("Login", &LoginInvoker::Login)
      .Function("TryPlatformLogin", &LoginInvoker::TryPlatformLogin)
      .Function("Logout", &LoginInvoker::Logout)
      .Field("clientId", &LoginInvoker::clientId)
      .Field("loginCallBack", &LoginInvoker::loginCallBack)
      .Field("onError", &LoginInvoker::onError);
}

template <engine::LogLevel Level>
Value LogAsJson(const Values& values) {
  LoggerHelper::Write(Level, JsonOf(ToValue(values)));
  return {};
}

}  // namespace

void BindNetwork(HostApi& api) {
  BindHttp(api);
  BindTcp(api);
  BindLogin(api);
  Binding(api, "LoggerHelper")
      .Static<LoggerHelper::show>("show")
      .Variadic("Debug", &LogAsJson<engine::LogLevel::Info>)
      .Variadic("Warning", &LogAsJson<engine::LogLevel::Warning>)
      .Variadic("Error", &LogAsJson<engine::LogLevel::Error>);
}

}  // namespace ScriptBridge
