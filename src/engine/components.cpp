#include "engine/components.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"

namespace engine {

void RegisterComponents(ComponentRegistry& registry) { registry.Add<AudioSource>("AudioSource"); }

}  // namespace engine
