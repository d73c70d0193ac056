/*
 * Tests which sounds get a voice and how the output behaves with and without a device. The voice
 * table is driven directly with made-up times, so limits and endings are checked without waiting,
 * and the last test opens the real SDL output.
 */
#include <cstdlib>
#include <deque>

#include "platform/audio/sdl_sound_output.h"
#include "platform/audio/voice_table.h"
#include "support/engine_test.h"

namespace platform {
namespace {

constexpr auto kNoVoice = engine::SoundOutput::kNoVoice;

class SoundOutputTest : public test::EngineTest {
 protected:
  // A silent WAV file of one sample that claims to last so long.
  const engine::AudioClip& Clip(float seconds) {
    using namespace std::string_view_literals;
    constexpr auto kWav = "RIFF&\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0data\2\0\0\0\0\0"sv;
    engine::AudioClip& clip = _clips.emplace_back("clip");
    clip.wav.assign(kWav.begin(), kWav.end());
    clip.seconds = seconds;
    return clip;
  }

  VoiceTable voices;

 private:
  // A deque leaves references to its elements valid when it grows at the end, so clips that were
  // handed out earlier stay usable.
  std::deque<engine::AudioClip> _clips;
};

TEST_F(SoundOutputTest, AHundredHitsAFrameAreAFewVoices) {
  const auto& hit = Clip(1);
  const auto heardOfAHundred = [&](double now) {
    int heard = 0;
    for (int i = 0; i < 100; ++i) heard += voices.Start(hit, false, now) != kNoVoice;
    return heard;
  };
  EXPECT_EQ(heardOfAHundred(0), 1);
  EXPECT_EQ(heardOfAHundred(0.02), 0);
  EXPECT_EQ(heardOfAHundred(0.1), 1);
  EXPECT_EQ(heardOfAHundred(0.2), 1);
  // Three voices of this clip still sound, those from 0, 0.1 and 0.2, and a fourth is refused.
  // Another clip may still start, and at 1.05 the first of the three has run out.
  EXPECT_EQ(heardOfAHundred(0.3), 0);
  EXPECT_NE(voices.Start(Clip(1), false, 0.3), kNoVoice);
  EXPECT_EQ(heardOfAHundred(1.05), 1);
}

TEST_F(SoundOutputTest, WhenChannelsRunOutTheSoundNearestItsEndGivesWayButNeverTheMusic) {
  // By its length alone the music would be over long before 0.1, so only its looping protects it.
  const auto music = voices.Start(Clip(0.01f), true, 0);
  const auto brief = voices.Start(Clip(0.5f), false, 0);
  const auto briefChannel = voices.ChannelOf(brief);
  // Counts from 2 because the music and the brief sound hold a channel each. Every start uses a
  // new clip, which keeps the limit for a single clip out of play.
  for (int i = 2; i < VoiceTable::kChannels; ++i) voices.Start(Clip(2), false, 0);

  const auto newcomer = voices.Start(Clip(1), false, 0.1);
  EXPECT_EQ(voices.ChannelOf(newcomer), briefChannel);
  // This voice has already lost its channel. Ending it must not stop the newcomer that now uses
  // it.
  voices.End(brief);
  EXPECT_TRUE(voices.ChannelOf(newcomer));
  EXPECT_TRUE(voices.ChannelOf(music));
}

TEST_F(SoundOutputTest, PlaysOnADeviceAndStaysSilentWithoutOne) {
  for (const bool hasDevice : {true, false}) {
    // Set before the output is opened, because SDL chooses its driver then. "dummy" is a driver
    // that plays nowhere, and "none" names no driver.
    setenv("SDL_AUDIODRIVER", hasDevice ? "dummy" : "none", 1);
    const auto output = OpenSoundOutput();
    const auto voice = output->Play(Clip(1), 1, false);
    EXPECT_EQ(voice != kNoVoice, hasDevice);
    // Without a device these calls receive the value for no voice and must do nothing.
    output->SetVolume(voice, 0.5f);
    output->Stop(voice);
    EXPECT_EQ(log.Count("without sound"), hasDevice ? 0 : 1);
  }
}

}  // namespace
}  // namespace platform
