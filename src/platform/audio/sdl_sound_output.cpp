/*
 * Plays clips through SDL_mixer, while a VoiceTable decides which sound gets which channel. Play
 * decodes the clip on first use, asks the table for a voice and starts the mixer on that voice's
 * channel. SetVolume and Stop look the channel up again, so a voice that has lost its channel
 * cannot disturb the sound that took it over. Without a device Play returns kNoVoice, and no
 * channel is ever touched.
 */
#include "platform/audio/sdl_sound_output.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/owned.h"
#include "engine/core/time.h"
#include "platform/audio/voice_table.h"

namespace platform {
namespace {

// The mixer works in the clips' own format, whatever the device's is. SDL then converts the mix as it plays, on its own
// thread, and no frame waits for a whole clip to be resampled.
constexpr int kSampleRate = 44'100;
constexpr int kSpeakers = 1;
constexpr int kNoFormatChanges = 0;
constexpr int kBufferFrames = 1024;  // 23 ms.

// The mixer's full volume is 128, so 0.5 becomes 64.
int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

class SdlSoundOutput final : public engine::SoundOutput {
 public:
  SdlSoundOutput() {
    // The two steps are remembered separately, because the destructor may undo only those that
    // succeeded.
    _hasSubsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    _hasDevice = _hasSubsystem && Mix_OpenAudioDevice(kSampleRate, MIX_DEFAULT_FORMAT, kSpeakers, kBufferFrames,
                                                      nullptr, kNoFormatChanges) == 0;
    if (_hasDevice) {
      // The table's indices serve directly as mixer channel numbers, so both must have the same
      // count.
      Mix_AllocateChannels(VoiceTable::kChannels);
    } else {
      engine::LogInfo(fmt::format("Playing without sound: {}", SDL_GetError()));
    }
  }

  ~SdlSoundOutput() override {
    // The chunks are freed while the mixer is still open; left to the member's own destruction,
    // they would go only after Mix_CloseAudio.
    _decoded.clear();
    if (_hasDevice) Mix_CloseAudio();
    if (_hasSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Voice Play(const engine::AudioClip& clip, float volume, bool loop) override {
    Mix_Chunk* chunk = _hasDevice ? ChunkOf(clip) : nullptr;
    if (!chunk) return kNoVoice;
    const Voice voice = _voices.Start(clip, loop, engine::RealSeconds());
    // A refused clip has kNoVoice, for which there is no channel, so nothing is started.
    if (const std::optional<int> channel = _voices.ChannelOf(voice)) {
      Mix_Volume(*channel, MixerVolume(volume));
      // Here -1 repeats without end and 0 plays once. If the channel is still busy, the mixer
      // halts the old sound first.
      Mix_PlayChannel(*channel, chunk, loop ? -1 : 0);
    }
    return voice;
  }

  void SetVolume(Voice voice, float volume) override {
    if (const std::optional<int> channel = _voices.ChannelOf(voice)) Mix_Volume(*channel, MixerVolume(volume));
  }

  void Stop(Voice voice) override {
    // The channel is halted before End, which forgets where the voice was playing.
    if (const std::optional<int> channel = _voices.ChannelOf(voice)) Mix_HaltChannel(*channel);
    _voices.End(voice);
  }

 private:
  using Chunk = engine::Owned<Mix_Chunk, Mix_FreeChunk>;

  struct Decoded {
    engine::Ref<const engine::AudioClip> clip;
    Chunk chunk;  // Null when the clip cannot be decoded.
  };

  // The clip as the mixer takes it, made on its first use.
  Mix_Chunk* ChunkOf(const engine::AudioClip& clip) {
    const auto known = std::ranges::find(_decoded, &clip, [](const Decoded& each) { return each.clip.get(); });
    if (known != _decoded.end()) return known->chunk.get();

    std::erase_if(_decoded, [](const Decoded& each) { return !each.clip; });
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(clip.wav.data(), static_cast<int>(clip.wav.size())), SDL_TRUE);
    if (!chunk) engine::LogError(fmt::format("The sound {} cannot be played: {}", clip.Name(), SDL_GetError()));
    // A failed clip is stored too, with a null chunk, so it is not decoded and logged again at
    // each Play.
    _decoded.push_back({clip, Chunk(chunk)});
    return chunk;
  }

  bool _hasSubsystem = false;
  bool _hasDevice = false;
  VoiceTable _voices;
  std::vector<Decoded> _decoded;
};

}  // namespace

std::unique_ptr<engine::SoundOutput> OpenSoundOutput() { return std::make_unique<SdlSoundOutput>(); }

}  // namespace platform
