/*
 * Checks when a source counts as playing and what reaches the sound output. RecordedOutput keeps
 * just the sounds that are on, so an empty map means silence; tests that don't provide it run
 * without an output.
 */
#include "engine/audio/audio_source.h"

#include <map>

#include "engine/core/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class RecordedOutput final : public SoundOutput {
 public:
  struct Sound {
    float volume;
    bool loop;
  };

  Voice Play(const AudioClip&, float volume, bool loop) override {
    // Counting up first keeps kNoVoice from being handed out as the first voice.
    sounds[++_last] = {volume, loop};
    return _last;
  }
  void SetVolume(Voice voice, float volume) override {
    // Indexing the map with a stopped voice would add it again as a sound.
    if (sounds.contains(voice)) sounds[voice].volume = volume;
  }
  void Stop(Voice voice) override { sounds.erase(voice); }

  std::map<Voice, Sound> sounds;

 private:
  Voice _last = kNoVoice;
};

class AudioSourceTest : public test::EngineTest {
 protected:
  AudioSourceTest() { clip.seconds = 0.5f; }

  AudioClip clip{"clip"};
  AudioSource& source = Build(R"({"AudioSource": {"playOnEnable": false}})").Get<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysForItsClipsLengthOfRealTimeWithNoOutputAtAll) {
  source.Play();
  EXPECT_FALSE(source.IsPlaying());

  // With game time frozen the clip of 0.5 s still plays at 0.45 s and has ended at 0.55 s.
  Time().scale = 0;
  source.clip = clip;
  source.Play();
  RunFor(0.45);
  EXPECT_TRUE(source.IsPlaying());
  RunFor(0.1);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, LoopAndVolumeSetAfterPlayReachTheOneSound) {
  auto& output = Provide<SoundOutput>(std::make_unique<RecordedOutput>());
  source.clip = clip;
  source.Play();
  source.SetLoop(true);
  source.SetVolume(0.25f);
  // Four clip lengths, so only the loop can keep it playing.
  RunFor(2);

  EXPECT_TRUE(source.IsPlaying());
  ASSERT_EQ(output.sounds.size(), 1u);
  EXPECT_TRUE(output.sounds.begin()->second.loop);
  EXPECT_EQ(output.sounds.begin()->second.volume, 0.25f);
}

TEST_F(AudioSourceTest, FollowsItsNodesLife) {
  auto& output = Provide<SoundOutput>(std::make_unique<RecordedOutput>());
  source.clip = clip;
  source.Play();
  source.GetNode().SetActive(false);
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(output.sounds.empty());

  source.playOnEnable = true;
  source.GetNode().SetActive(true);
  EXPECT_TRUE(source.IsPlaying());
  source.GetNode().Destroy();
  // Destroy takes effect as frames run, so the silence is checked afterwards.
  RunFrames();
  EXPECT_TRUE(output.sounds.empty());
}

}  // namespace
}  // namespace engine
