#pragma once

#include "engine/audio/sound_output.h"
#include "engine/scene/component.h"

namespace engine {

// Plays one clip at a time. Whether it is playing follows from the clip's length and the engine's real time, not from
// the sound device, so a run goes the same with or without one. It falls silent when it is disabled or hidden.
class AudioSource final : public Component {
 public:
  Ref<AudioClip> clip;       // What the next Play plays.
  bool playOnEnable = true;  // Plays whenever it comes alive.

  // Starts the clip from its beginning. Does nothing but stop when there is no clip or the source is not live.
  void Play();
  void Stop();
  bool IsPlaying() const;

  // From 0 to 1. It applies to what is playing, too.
  float Volume() const { return _volume; }
  void SetVolume(float volume);

  // A change while it plays starts the clip again.
  bool Loops() const { return _loop; }
  void SetLoop(bool loop);

  void Expose(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  float _volume = 1;
  bool _loop = false;
  double _endsAt = 0;  // Real seconds.
  SoundOutput::Voice _voice = SoundOutput::kNoVoice;
};

}  // namespace engine
