#pragma once

#include <memory>

#include "engine/audio/sound_output.h"

namespace platform {

// The sound output on the default device, through SDL_mixer. With no device it logs one line and stays silent.
//
//   engine::Provide<engine::SoundOutput>(platform::OpenSoundOutput());
std::unique_ptr<engine::SoundOutput> OpenSoundOutput();

}  // namespace platform
