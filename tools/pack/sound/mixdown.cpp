/*
 * Renders a recipe to a WAV file in memory. Mix has each distinct tone synthesised and shaped
 * once, and adds it up wherever it is played; RenderSound then applies the master effects, wraps
 * or cuts the tail, and sets the final level. Samples stay floating point and are brought back to
 * full scale after the stages that change their level, so only the last scaling decides how loud
 * the result is. EncodeWav relies on that scaling to keep samples in the 16-bit range.
 */
#include "pack/sound/mixdown.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <tuple>

#include "drawing/source_error.h"
#include "pack/sound/recipe.h"
#include "pack/sound/sox.h"

namespace pack {
namespace {

constexpr double kCeilingDecibels = -3;    // No sample is louder, so that sounds can overlap.
constexpr double kSilenceDecibels = -54;   // Below the peak: where an effect's tail is cut off.
constexpr double kReleaseSeconds = 0.008;  // The least fade at a tone's end, against clicks.
constexpr double kTailSeconds = 2;         // Room for the master effects to ring out.
constexpr double kLoudnessWindowSeconds = 0.1;
constexpr double kLoudnessLowCutHz = 150;  // The ear makes little of what is below.

// Converts decibels to a factor on the amplitude: -20 gives 0.1, and -3 about 0.708.
double Gain(double decibels) { return std::pow(10, decibels / 20); }
std::size_t SampleCount(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

double Peak(const Samples& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Scale(Samples& samples, double gain) {
  for (float& sample : samples) sample *= static_cast<float>(gain);
}

void ScaleToFull(const std::string& file, Samples& samples) {
  const double peak = Peak(samples);
  // A peak of 0 would make the gain below infinite.
  if (peak == 0) throw SourceError(file, "a layer is silent");
  Scale(samples, 1 / peak);
}

// Every tone starts out at full scale, so its decibels mean the same whatever its filters took away.
Samples RenderTone(const std::string& file, const Tone& tone) {
  Samples samples = Synthesise(file, tone.length, tone.wave, tone.effects);
  for (std::size_t index = 0; index < samples.size(); ++index) {
    const double time = static_cast<double>(index) / kSampleRate;
    const double left = std::max(tone.length - time, 0.0);
    // Rises in a straight line during the attack, then falls by the power of decay: with no
    // attack, a length of 1 and a decay of 2, the level halfway is 0.25. Neither division can be
    // by zero, since the first needs a time below the attack and the second a time between attack
    // and end.
    const double level = time < tone.attack ? time / tone.attack
                         : left > 0         ? std::pow(left / (tone.length - tone.attack), tone.decay)
                                            : 0;
    samples[index] *= static_cast<float>(level * std::min(left / kReleaseSeconds, 1.0));
  }
  ScaleToFull(file, samples);
  return samples;
}

Samples Mix(const std::string& file, const std::vector<Tone>& tones) {
  // Music plays the same few notes over and over.
  std::map<std::tuple<std::string, std::string, double, double, double>, Samples> rendered;
  Samples mix;
  for (const Tone& tone : tones) {
    // The key leaves out start and decibels, which are applied to each use below. A new key gives
    // an empty entry, which the next line fills.
    Samples& samples = rendered[{tone.wave, tone.effects, tone.length, tone.attack, tone.decay}];
    if (samples.empty()) samples = RenderTone(file, tone);
    const std::size_t start = SampleCount(tone.start);
    const auto gain = static_cast<float>(Gain(tone.decibels));
    mix.resize(std::max(mix.size(), start + samples.size()));
    for (std::size_t index = 0; index < samples.size(); ++index) mix[start + index] += samples[index] * gain;
  }
  ScaleToFull(file, mix);
  return mix;
}

void WrapTail(Samples& samples, std::size_t length) {
  // The remainder also folds tails longer than the loop: with a length of 100, sample 250 is added
  // to sample 50.
  for (std::size_t index = length; index < samples.size(); ++index) samples[index % length] += samples[index];
  samples.resize(length);
}

void CutTail(Samples& samples) {
  // The loop ends at the peak at the latest, so it cannot empty a sound that is not silent.
  const double silence = Peak(samples) * Gain(kSilenceDecibels);
  while (std::abs(samples.back()) < silence) samples.pop_back();
}

// The root mean square of the loudest stretch.
double Loudness(const Samples& samples) {
  const std::size_t window = SampleCount(kLoudnessWindowSeconds);
  const double follow = 2 * std::numbers::pi * kLoudnessLowCutHz / kSampleRate;
  // Running totals, so that the energy of any stretch is the difference of two entries.
  std::vector<double> energySoFar = {0};
  double bass = 0;
  double most = 0;
  for (const float sample : samples) {
    // Follows the slow part of the wave; subtracting it leaves what lies above the low cut.
    bass += (sample - bass) * follow;
    energySoFar.push_back(energySoFar.back() + (sample - bass) * (sample - bass));
    const std::size_t last = energySoFar.size() - 1;
    most = std::max(most, energySoFar[last] - energySoFar[last - std::min(last, window)]);
  }
  // Divides by the whole window even if the sound is shorter, so a brief click counts as quieter
  // than a sustained tone of the same level.
  return std::sqrt(most / static_cast<double>(window));
}

std::string EncodeWav(const Samples& samples) {
  constexpr std::uint32_t kBytesPerSample = sizeof(std::int16_t);
  constexpr std::uint32_t kFormatSize = 16;
  constexpr std::uint32_t kHeaderSizeAfterRiff = 36;
  const auto dataSize = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  std::string wav;
  const auto put = [&wav](std::uint32_t value, std::uint32_t bytes) {
    // Lowest byte first, as WAV requires: 0x1234 is written as 34 12.
    for (; bytes > 0; --bytes, value >>= 8) wav += static_cast<char>(value);
  };
  wav += "RIFF";
  put(kHeaderSizeAfterRiff + dataSize, 4);
  wav += "WAVEfmt ";
  put(kFormatSize, 4);
  put(1, 2);  // Uncompressed.
  put(1, 2);  // Channels.
  put(kSampleRate, 4);
  put(kSampleRate * kBytesPerSample, 4);
  put(kBytesPerSample, 2);
  put(kBytesPerSample * 8, 2);
  wav += "data";
  put(dataSize, 4);
  // A negative value keeps its two's complement in the low two bytes: -32767 is written as 01 80.
  for (const float sample : samples) put(static_cast<std::uint32_t>(std::lround(sample * INT16_MAX)), kBytesPerSample);
  return wav;
}

}  // namespace

std::string RenderSound(const std::string& file, std::string_view text) {
  const Recipe recipe = ParseRecipe(file, text);
  Samples samples = Mix(file, recipe.tones);
  if (!recipe.master.empty()) {
    // Adds silence, which gives echoes in the master effects something to sound over.
    samples.resize(samples.size() + SampleCount(kTailSeconds));
    samples = ApplyEffects(file, samples, recipe.master);
    ScaleToFull(file, samples);
  }
  if (recipe.loopSeconds) {
    WrapTail(samples, SampleCount(*recipe.loopSeconds));
  } else {
    CutTail(samples);
  }
  // The smaller gain wins, so a sound with sharp peaks may end up below its loudness. At a target
  // of -20, a measured 0.2 asks for a gain of 0.5; a measured 0.1 asks for 1, but a peak of 1
  // limits that to 0.708.
  Scale(samples, std::min(Gain(recipe.loudness) / Loudness(samples), Gain(kCeilingDecibels) / Peak(samples)));
  return EncodeWav(samples);
}

}  // namespace pack
