/*
 * Carries login, role and name check requests to a Java wrapper object, and brings its answers
 * back to the stored handlers. Instance makes the wrapper and the receiving node together on first
 * use. A request stores its handlers and then calls Java; OnJavaMessage later picks the handler by
 * the message's name.
 */
#include "foundation/android_delegate.h"

#include "engine/core/service.h"
#include "engine/scene/node.h"

namespace {

constexpr const char* kReceiverName = "AndroidDelegate";

struct State {
  engine::Ref<AndroidDelegate> instance;
};

}  // namespace

AndroidDelegate& AndroidDelegate::Instance() {
  engine::Ref<AndroidDelegate>& instance = engine::Service<State>().instance;
  if (instance) return *instance;

  // The wrapper comes first, so that no bridge is left without one. It cannot answer before the next frame.
  auto& java = engine::Service<engine::JavaBridge>();
  const engine::JavaRef wrapper = java.New(kWrapperClass);
  // The wrapper is given the same name as the node below, so the two must change together.
  wrapper->Call("Init", {java.CurrentActivity(), std::string(kReceiverName)});

  instance = engine::Node::Create(kReceiverName).Add<AndroidDelegate>();
  instance->_libMainInstance = wrapper;
  instance->GetNode().KeepAcrossScenes();
  return *instance;
}

void AndroidDelegate::Login(engine::Owner owner, LoginHandler loginSucc, LoginHandler loginFail) {
  // Set before the call, so that the answer finds the new handlers. All three kinds of login share
  // this one pair: a second login started before the first has answered receives the first one's
  // answer too.
  SetLoginHandlers(owner, std::move(loginSucc), std::move(loginFail));
  _libMainInstance->Call("Login");
}

void AndroidDelegate::LoginOneButton(engine::Owner owner, LoginHandler loginSucc, LoginHandler loginFail) {
  SetLoginHandlers(owner, std::move(loginSucc), std::move(loginFail));
  _libMainInstance->Call("LoginOneButton");
}

void AndroidDelegate::LoginByRole(engine::Owner owner, const std::string& roleID, LoginHandler loginSucc,
                                  LoginHandler loginFail) {
  SetLoginHandlers(owner, std::move(loginSucc), std::move(loginFail));
  _libMainInstance->Call("LoginByRole", {roleID});
}

void AndroidDelegate::SelectRole(const RoleInfo& roleInfo) {
  // The strings go over by position alone, so their order here is part of the agreement with the
  // wrapper.
  _libMainInstance->Call("SelectRole", {roleInfo.ServerID, roleInfo.RoleID, roleInfo.SdkUID, roleInfo.ChannelID});
}

void AndroidDelegate::NameVerify(engine::Owner owner, VerifyHandler nameVerif) {
  // Kept apart from the login handlers, so a name check and a login can wait for answers at the
  // same time.
  _nameVerifyHandler = {owner, std::move(nameVerif)};
  _libMainInstance->Call("NameVerify");
}

void AndroidDelegate::OnJavaMessage(std::string_view method, const std::string& argument) {
  // The names are matched exactly, and a message with any other name falls through without effect.
  if (method == "LoginSuccess") return _loginSuccHandler(argument);
  if (method == "LoginFailed") return _loginFailHandler(argument);
  if (method == "NVLoginSuccess") return _nameVerifyHandler(VerifyResultType::LoginSuccess, "");
  if (method == "NVUserSuccess") return _nameVerifyHandler(VerifyResultType::UserSuccess, "");
  if (method == "NVGameSuccess") return _nameVerifyHandler(VerifyResultType::GameSuccess, argument);
  if (method == "NVFail") return _nameVerifyHandler(VerifyResultType::Fail, "");
}

void AndroidDelegate::OnDestroy() {
  if (_libMainInstance) _libMainInstance->Call("Destory");  // The wrapper's own spelling.
}

void AndroidDelegate::SetLoginHandlers(engine::Owner owner, LoginHandler loginSucc, LoginHandler loginFail) {
  // Both handlers get the same owner, and both are replaced even though a login normally ends in
  // one of them.
  _loginSuccHandler = {owner, std::move(loginSucc)};
  _loginFailHandler = {owner, std::move(loginFail)};
}
