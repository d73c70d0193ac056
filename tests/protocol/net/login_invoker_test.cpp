/*
 * Drives LoginInvoker through a login in which chosen steps fail. The fake SDK writes the steps it
 * is asked for into one string, and the two callbacks append their result to the same string, so a
 * single comparison checks both the order of steps and the outcome. Answers are held back until
 * the test runs them on another thread.
 */
#include "protocol/net/login_invoker.h"

#include <exception>
#include <system_error>
#include <thread>

#include "support/engine_test.h"

namespace {

// Notes its calls, and answers from another thread. A step whose name is in `failing` fails.
struct ScriptedSdk final : engine::LoginSdk {
  void Init(const std::string& clientId) override { calls += "init " + clientId + ", "; }
  std::future<std::optional<AccessToken>> GetCachedToken() override {
    return Answer<std::optional<AccessToken>>("cached", AccessToken{"old"});
  }
  std::future<AccessToken> Login() override { return Answer("login", AccessToken{"new"}); }
  std::future<Profile> FetchProfile() override { return Answer("profile", Profile{.name = "Li"}); }
  void Logout() override {}

  template <class T>
  std::future<T> Answer(std::string step, T value) {
    calls += step + ", ";
    // Whether the step fails is settled here, on the calling thread, so the answering thread never
    // reads `failing`.
    std::packaged_task<T()> task([step, value, fails = failing.find(step) != std::string::npos] {
      if (!fails) return value;
      if (step != "login") throw std::runtime_error(step + " failed");
      // Throwing inside a handler nests the system error in the outer one, so that the report has
      // a chain of causes to print.
      try {
        throw std::system_error(std::make_error_code(std::errc::timed_out), "no answer");
      } catch (const std::exception&) {
        std::throw_with_nested(std::runtime_error("login failed"));
      }
    });
    // The future has to be taken before the task is moved away. Running the outer task then
    // fulfils this future, whatever T is.
    std::future<T> answer = task.get_future();
    unanswered = std::packaged_task<void()>(std::move(task));
    return answer;
  }

  // Searched for the step's name as a substring, so "cached login" fails both steps.
  std::string failing;
  std::string calls;
  std::packaged_task<void()> unanswered;
};

using LoginInvokerTest = test::EngineTest;

TEST_F(LoginInvokerTest, FallsBackToAskingAndReportsOnlyThatFailure) {
  auto& sdk = engine::Provide<engine::LoginSdk>(std::make_unique<ScriptedSdk>());
  LoginInvoker& invoker = LoginInvoker::Instance();
  invoker.clientId = "id";
  invoker.onError.Connect(engine::Forever(), [&](const std::string& error) { sdk.calls += error; });
  invoker.loginCallBack.Connect(
      engine::Forever(), [&](const auto& token, const auto& profile) { sdk.calls += token->value + profile.name; });

  // The cases share one invoker, so "init id" appears in the first alone. The tokens "old" and
  // "new" tell whether the cached one or a fresh login was used.
  for (const auto& [failing, calls] : {std::pair{"", "init id, cached, profile, oldLi"},
                                       {"cached", "cached, login, profile, newLi"},
                                       {"cached login",
                                        "cached, login, std::runtime_error: login failed\n"
                                        " ---> std::system_error: no answer: Connection timed out"},
                                       {"profile", "cached, profile, "}}) {
    sdk.failing = failing;
    invoker.Login();
    // Moving the task out leaves it invalid until the invoker asks for a further step, which ends
    // the loop when none follows. The frames before the thread run with the answer still open;
    // those after it let the invoker take the answer.
    while (sdk.unanswered.valid()) {
      RunFrames();
      std::thread(std::move(sdk.unanswered)).join();
      RunFrames();
    }
    EXPECT_EQ(std::exchange(sdk.calls, ""), calls);
  }
  EXPECT_EQ(log.Count("invoke event"), 2);
  // A failed cache lookup leaves no exception in the log, and a failed login goes to onError. The
  // profile's failure is logged and calls neither callback.
  EXPECT_EQ(log.TakeExceptions(), std::vector<std::string>{"profile failed"});
}

}  // namespace
