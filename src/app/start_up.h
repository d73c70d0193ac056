#pragma once

#include "app/options.h"

// Puts the game together on a running engine. The program brings the clock, the display, input and sound; all else is
// the same with a window and without. A failure throws one line that a player can read.
namespace app {

// Provides the settings, the ports and the game's components, and starts the services for servers without an address.
void ProvideServices(const Options& options);

// Asks for the first scene, which the next frame creates.
void LoadFirstScene();

}  // namespace app
