/*
 * Keeps the state of one playing clip in two parts: an end time on the engine's real clock, which
 * alone answers IsPlaying, and a voice that passes volume and stop on to the sound device, if
 * there is one.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <limits>

#include "engine/core/time.h"
#include "engine/scene/fields.h"

namespace engine {

void AudioSource::Play() {
  // A sound that has run its time is left to end by itself: the device is a little behind the clock.
  if (IsPlaying()) Stop();
  if (!clip || !IsLive()) return;
  // A loop ends at infinity, so it counts as playing until Stop sets the time back to 0. A
  // 2-second clip begun at 5.0 ends at 7.0, even if the clip field is changed meanwhile.
  _endsAt = _loop ? std::numeric_limits<double>::infinity() : RealSeconds() + clip->seconds;
  if (auto* output = FindService<SoundOutput>()) _voice = output->Play(*clip, _volume, _loop);
}

void AudioSource::Stop() {
  _endsAt = 0;
  if (auto* output = FindService<SoundOutput>()) output->Stop(std::exchange(_voice, SoundOutput::kNoVoice));
}

bool AudioSource::IsPlaying() const { return RealSeconds() < _endsAt; }

void AudioSource::SetVolume(float volume) {
  _volume = Clamp01(volume);
  if (auto* output = FindService<SoundOutput>()) output->SetVolume(_voice, _volume);
}

void AudioSource::SetLoop(bool loop) {
  // Only a real change restarts the clip. Play then works out the end anew, which turns the
  // infinite end of a loop into a finite one.
  if (std::exchange(_loop, loop) != loop && IsPlaying()) Play();
}

void AudioSource::Expose(Fields& fields) {
  fields("clip", clip);
  fields("volume", _volume);
  fields("loop", _loop);
  fields("playOnEnable", playOnEnable);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
