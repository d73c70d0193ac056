#include "engine/components.h"

#include "engine/audio/audio_source.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"

namespace engine {

void RegisterComponents(ComponentRegistry& registry) {
  registry.Add<AudioSource>("AudioSource");
  registry.Add<CircleCollider>("CircleCollider");
  registry.Add<BoxCollider>("BoxCollider");
  registry.Add<Camera>("Camera");
  registry.Add<SpriteRenderer>("SpriteRenderer");
  registry.Add<Canvas>("Canvas");
  registry.Add<CanvasGroup>("CanvasGroup");
  registry.Add<RectMask>("RectMask");
  registry.Add<Image>("Image");
  registry.Add<Text>("Text");
}

}  // namespace engine
