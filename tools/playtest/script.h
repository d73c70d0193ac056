#pragma once

#include <iosfwd>

#include "playtest/headless_game.h"

namespace playtest {

// Plays a script, one command a line; docs/testing.md lists them. What is read goes to `out`. The first command that
// fails throws a Failure that names its line.
void RunScript(HeadlessGame& game, std::istream& script, std::ostream& out);

}  // namespace playtest
