#pragma once

#include <cmath>

#include "engine/scene/fields.h"

namespace engine {

// The clock of a particle effect, which runs from the moment its node is shown. It draws nothing itself.
class ParticleSystem final : public Component {
 public:
  float duration = 5;  // Seconds.
  bool loop = true;

  // Seconds into the current round; 0 while it is hidden.
  float PlayPosition() const { return _position; }

  void Expose(Fields& fields) override {
    fields("duration", duration);
    fields("loop", loop);
  }

 private:
  void OnDisable() override { _position = 0; }
  void Update(float seconds) override {
    _position += seconds;
    if (_position >= duration) _position = loop && duration > 0 ? std::fmod(_position, duration) : duration;
  }

  float _position = 0;
};

}  // namespace engine
