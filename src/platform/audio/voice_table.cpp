/*
 * Hands out channels purely by comparing times: nothing reports that a sound has finished, so a
 * channel counts as silent once its endsAt has passed.
 */
#include "platform/audio/voice_table.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

constexpr auto kNoVoice = engine::SoundOutput::kNoVoice;

VoiceTable::Voice VoiceTable::Start(const engine::AudioClip& clip, bool loop, double now) {
  int voices = 0;
  for (const Channel& channel : _channels) {
    if (loop || channel.clip.get() != &clip) continue;
    voices += channel.endsAt > now;
    // A clip started 0.05 s ago is refused; after 0.1 s it may start again, unless three of its
    // voices still sound.
    if (now - channel.startedAt < kRetriggerSeconds || voices == kVoicesPerClip) return kNoVoice;
  }

  // Unused and ended channels have an endsAt of 0 and so come first. An infinite minimum means
  // that loops hold all channels.
  Channel& channel = *std::ranges::min_element(_channels, {}, &Channel::endsAt);
  if (std::isinf(channel.endsAt)) return kNoVoice;
  channel = {++_lastVoice, clip, now, loop ? std::numeric_limits<double>::infinity() : now + clip.seconds};
  return channel.voice;
}

void VoiceTable::End(Voice voice) {
  if (const std::optional<int> channel = ChannelOf(voice)) _channels[*channel] = {};
}

std::optional<int> VoiceTable::ChannelOf(Voice voice) const {
  const auto channel = std::ranges::find(_channels, voice, &Channel::voice);
  // Empty channels carry kNoVoice too, so the search alone would find one for it.
  if (voice == kNoVoice || channel == _channels.end()) return std::nullopt;
  return static_cast<int>(channel - _channels.begin());
}

}  // namespace platform
