#include "platform/java/login_wrapper.h"

#include "platform/java/desktop_java.h"

namespace platform {
namespace {

using engine::JavaArguments;

constexpr const char* kUserId = "desktop-player";

struct Wrapper {
  void Answer(std::string method, std::string argument = "") const {
    java->SendMessage(receiver, std::move(method), std::move(argument));
  }

  void Init(const JavaArguments& arguments) { receiver = JavaStandIn::Argument<std::string>(arguments, 1); }

  void Login(const JavaArguments&) {
    isLoggedIn = true;
    Answer("LoginSuccess", kUserId);
  }

  void LoginByRole(const JavaArguments& arguments) {
    if (JavaStandIn::Argument<std::string>(arguments, 0).empty()) return Answer("LoginFailed", "no role was given");
    Login(arguments);
  }

  void SelectRole(const JavaArguments& arguments) { roleId = JavaStandIn::Argument<std::string>(arguments, 1); }

  void NameVerify(const JavaArguments&) {
    if (!isLoggedIn) return Answer("NVFail");
    Answer(roleId.empty() ? "NVUserSuccess" : "NVGameSuccess", roleId);
  }

  void End(const JavaArguments&) { *this = {java}; }

  engine::JavaBridge* java = nullptr;
  std::string receiver;
  std::string roleId;
  bool isLoggedIn = false;
};

constexpr struct {
  const char* name;
  void (Wrapper::*run)(const JavaArguments&);
} kMethods[] = {
    {"Init", &Wrapper::Init},
    {"Login", &Wrapper::Login},
    {"LoginOneButton", &Wrapper::Login},
    {"LoginByRole", &Wrapper::LoginByRole},
    {"SelectRole", &Wrapper::SelectRole},
    {"NameVerify", &Wrapper::NameVerify},
    {"Destory", &Wrapper::End},
};

}  // namespace

engine::JavaRef MakeLoginWrapper(engine::JavaBridge& java) {
  const auto state = std::make_shared<Wrapper>(Wrapper{&java});
  const auto wrapper = std::make_shared<JavaStandIn>();
  for (const auto& method : kMethods) {
    wrapper->methods[method.name] = [state, run = method.run](const JavaArguments& arguments) {
      std::invoke(run, state, arguments);
      return engine::JavaValue();
    };
  }
  return wrapper;
}

}  // namespace platform
