#pragma once

#include <array>
#include <optional>

#include "engine/audio/sound_output.h"

namespace platform {

// Decides which sounds get one of the mixer's channels, so that a crowded fight stays a set of sounds and does not
// become one noise. A clip does not start again within an instant, has only a few voices at once, and when the
// channels run out the sound that is nearest its end gives way. Loops are never refused or cut off for an effect.
class VoiceTable {
 public:
  using Voice = engine::SoundOutput::Voice;

  static constexpr int kChannels = 16;
  static constexpr int kVoicesPerClip = 3;
  static constexpr double kRetriggerSeconds = 0.07;

  // The voice for a clip that starts now, or none when it should not be heard. It takes over from whatever its channel
  // was playing.
  Voice Start(const engine::AudioClip& clip, bool loop, double now);
  void End(Voice voice);

  // Nothing once the voice has been ended or has lost its channel.
  std::optional<int> ChannelOf(Voice voice) const;

 private:
  struct Channel {
    Voice voice = engine::SoundOutput::kNoVoice;
    engine::Ref<const engine::AudioClip> clip;
    double startedAt = 0;
    double endsAt = 0;
  };

  std::array<Channel, kChannels> _channels;
  Voice _lastVoice = engine::SoundOutput::kNoVoice;
};

}  // namespace platform
