#pragma once

#include <functional>

#include "protocol/net/socket_tcp.h"

// The share of Extend that answers a lost connection to the message server. Only scripts use it, so the screens'
// shell/ui/extend.h leaves it out.
namespace Extend {

// Takes over the client's disconnect callback. After every connection that fails or drops, the client connects again:
// five seconds later, behind a loading popup, or with `needConfirm` when the player agrees; declining quits the game.
// `reconnected` runs each time the connection is back.
void RegisterErrorMsg(engine::Owner owner, SocketTcp& tcp, std::function<void()> reconnected, bool needConfirm);

}  // namespace Extend
