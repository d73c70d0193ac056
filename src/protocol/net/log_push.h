#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "protocol/serializer/fields.h"

// Sends events to the log server, each until the server takes it or the game ends. The player sees nothing of it.
namespace LogPush {

// The game as the log server knows it.
inline constexpr const char* gameName = "talvik";

enum class LogType : std::int32_t {
  Online = 0,
  CreateAccount = 1,
  CreateRole = 2,
  AdWatch = 3,
  Charge = 4,
  StoreBuy = 5,
  GamePlay = 6,
  PlayerLevel = 7,
};

// One event. It travels as JSON in lower case, names and values alike.
struct LogBean {
  std::optional<std::string> GameName;
  std::optional<std::string> Type;
  std::int64_t TimeSec = 0;
  std::optional<std::string> SdkName;
  std::optional<std::string> Device;
  std::optional<std::string> DeviceName;
  std::optional<std::string> Message;
  std::int32_t RoleLevel = 0;
  TALVIK_FIELDS(GameName, Type, TimeSec, SdkName, Device, DeviceName, Message, RoleLevel);
};

using Filler = std::function<void(LogBean&)>;

// Pushes a record with the game, the type and the device filled in. The filler may be empty; it runs again for each
// attempt, long after this call, so it must own what it uses. A retry waits 5 s for every earlier failure.
void NewLog(LogType logType, Filler dataCall, int failedTime = 0);

}  // namespace LogPush
