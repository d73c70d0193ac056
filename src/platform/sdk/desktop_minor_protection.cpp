#include "platform/sdk/desktop_minor_protection.h"

#include <thread>

namespace platform {

void DesktopMinorProtection::Init(const std::string& game, MessageHandler onMessage, ExceptionHandler onException) {
  gameId = game;
  _onMessage = std::move(onMessage);
  _onException = std::move(onException);
}

void DesktopMinorProtection::Startup(bool /*usePlatformLogin*/, const std::string& user) {
  userId = user;
  ++startups;
  if (!answersFromThread) return Answer();
  std::thread([this] { Answer(); }).join();
}

void DesktopMinorProtection::Answer() const {
  if (const auto* message = std::get_if<Message>(&answer)) return _onMessage(*message);
  _onException(std::get<std::string>(answer));
}

}  // namespace platform
