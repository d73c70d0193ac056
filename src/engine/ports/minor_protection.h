#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

// The port of the login platform's minor-protection kit, which decides whether a player may play now. It answers on any
// thread, and EnterGame may be called from within an answer.
class MinorProtection {
 public:
  static constexpr int kAdmitted = 500;
  static constexpr int kLoggedOut = 1000;
  static constexpr int kSwitchedAccount = 1001;

  struct Message {
    struct Extras {
      std::string title;
      std::string description;
    };

    int code = kAdmitted;
    std::optional<Extras> extras{};
  };

  using MessageHandler = std::function<void(const Message&)>;
  using ExceptionHandler = std::function<void(const std::string& error)>;

  virtual ~MinorProtection() = default;

  // Each Startup is answered through one of the handlers of the last Init.
  virtual void Init(const std::string& gameId, MessageHandler onMessage, ExceptionHandler onException) = 0;
  virtual void Startup(bool usePlatformLogin, const std::string& userId) = 0;

  // Between these two the kit counts the time played.
  virtual void EnterGame() = 0;
  virtual void LeaveGame() = 0;
};

}  // namespace engine
