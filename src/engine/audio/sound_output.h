#pragma once

#include <cstdint>

#include "engine/assets/asset.h"

namespace engine {

// The port that makes sounds heard. Without one the game runs silently and no differently: nothing is ever read back
// from it, so it is free to leave out a sound that would only add to the din.
class SoundOutput {
 public:
  // Stands for one playing of a clip. Calls with one that has ended do nothing.
  using Voice = std::uint64_t;
  static constexpr Voice kNoVoice = 0;

  virtual ~SoundOutput() = default;

  // Volumes are from 0 to 1.
  virtual Voice Play(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual void Stop(Voice voice) = 0;
};

}  // namespace engine
