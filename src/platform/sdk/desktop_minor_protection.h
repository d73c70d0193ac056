#pragma once

#include <atomic>
#include <string>
#include <variant>

#include "engine/ports/minor_protection.h"

namespace platform {

// Stands in for the minor-protection kit. The local profile has no age, so it admits everyone unless told otherwise.
class DesktopMinorProtection final : public engine::MinorProtection {
 public:
  void Init(const std::string& game, MessageHandler onMessage, ExceptionHandler onException) override;
  void Startup(bool usePlatformLogin, const std::string& user) override;
  void EnterGame() override { isPlaying = true; }
  void LeaveGame() override { isPlaying = false; }

  // How the next checks end: with a message, or with the text of an exception.
  std::variant<Message, std::string> answer;

  // Whether the answer comes from a thread of its own. Startup waits for it either way, so that runs repeat.
  bool answersFromThread = false;

  // What the game has told it.
  std::string gameId;
  std::string userId;
  int startups = 0;
  std::atomic<bool> isPlaying = false;

 private:
  void Answer() const;

  MessageHandler _onMessage;
  ExceptionHandler _onException;
};

}  // namespace platform
