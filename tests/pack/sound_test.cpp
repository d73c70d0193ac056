/*
 * Checks how a text recipe turns into timed tones, and how those are mixed into a WAV file. Timing
 * is read from the parsed recipe, while loudness, looping and faults are tested by rendering the
 * whole sound through Play and looking at its 16-bit samples.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include <gmock/gmock.h>

#include "drawing/source_error.h"
#include "pack/sound/mixdown.h"
#include "pack/sound/recipe.h"
#include "pack/sound/sox.h"

namespace pack {
namespace {

using testing::HasSubstr;

std::vector<std::int16_t> Play(std::string_view recipe) {
  constexpr std::size_t kHeaderSize = 44;
  const std::string wav = RenderSound("a.sound", recipe);
  std::vector<std::int16_t> samples((wav.size() - kHeaderSize) / sizeof(std::int16_t));
  // Copied rather than read in place, since the bytes of a string need not be aligned for 16-bit
  // values.
  std::memcpy(samples.data(), wav.data() + kHeaderSize, wav.size() - kHeaderSize);
  return samples;
}

double PeakDecibels(const std::vector<std::int16_t>& samples) {
  // Relative to full scale, so half of it is about -6 dB. Only the positive side is searched.
  return 20 * std::log10(std::ranges::max(samples) / double{INT16_MAX});
}

TEST(Sound, TracksBecomeTimedNotes) {
  const Recipe recipe = ParseRecipe("a.sound",
                                    "step 0.5\n"
                                    "voice v release=0.25 : sine {{hz}}\n"
                                    "phrase p : A4 - | .  # held, then a rest\n"
                                    "track v : p*2 A#3+Bb3");
  std::vector<std::tuple<double, double, std::string>> notes;
  for (const Tone& tone : recipe.tones) notes.emplace_back(tone.start, tone.length, tone.wave);
  // A4 is held for two steps of 0.5 s and rings for another 0.25, which makes 1.25. With the rest
  // the phrase takes three steps, so its repeat starts at 1.5 and the chord at 3. A#3 and Bb3 are
  // the same pitch.
  EXPECT_EQ(
      notes,
      (decltype(notes){
          {0, 1.25, " sine 440"}, {1.5, 1.25, " sine 440"}, {3, 0.75, " sine 233.0819"}, {3, 0.75, " sine 233.0819"}}));
}

TEST(Sound, IsLevelledButNeverClips) {
  // A sine's peak is 3 dB over its level.
  EXPECT_NEAR(PeakDecibels(Play("loudness -20\nlayer length=0.3 decay=0 db=-40 : sine 2000")), -17, 0.3);
  // Levelling to 0 would push the peaks past full scale, so they are held near -3 dB instead.
  EXPECT_NEAR(PeakDecibels(Play("loudness 0\nlayer length=0.3 : whitenoise\nlayer length=0.3 : sine 500")), -3, 0.5);
}

TEST(Sound, ALoopWrapsWhatRingsOnAndIsTheSameEveryTime) {
  constexpr std::string_view kRecipe = "step 0.1\nloop 4\nvoice v length=0.2 : whitenoise\ntrack v : .*3 x";
  const std::vector<std::int16_t> samples = Play(kRecipe);
  ASSERT_EQ(samples.size(), kSampleRate * 4u / 10);
  // The note starts at 0.3 s and lasts 0.2, but the loop ends at 0.4. The rest of it is mixed in
  // at the start, which would otherwise be silent.
  EXPECT_GT(PeakDecibels({samples.begin(), samples.begin() + 100}), -40);
  // At 0.2 s the wrapped part has ended and the note has not yet begun.
  EXPECT_EQ(samples[samples.size() / 2], 0);
  EXPECT_EQ(Play(kRecipe), samples);
}

TEST(Sound, Faults) {
  const std::pair<const char*, const char*> cases[] = {
      {"# nothing", "a.sound: makes no sound"},
      {"\nlayer lenght=1 : sine 1", "a.sound:2: unknown option \"lenght\""},
      {"step 1\nvoice v : sine 1\ntrack v : H4", "a.sound:3: \"H4\" is no note"},
      {"step 1\nloop 4\nvoice v : sine 1\ntrack v : x x x", "has 3 steps and the loop 4"},
      {"layer length=0.1 : sine 440 > wobble", "wobble"},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { Play(each.first); }, testing::ThrowsMessage<SourceError>(HasSubstr(each.second)));
  }
}

}  // namespace
}  // namespace pack
