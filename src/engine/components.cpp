/*
 * Fills a component registry with the engine's own component types, pairing each class with a text
 * name. It keeps no state of its own, so what it adds lives in the registry that the caller passes
 * in, and a second registry needs a call of its own.
 */
#include "engine/components.h"

#include "engine/audio/audio_source.h"
#include "engine/draw/camera.h"
#include "engine/draw/light.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/extras/particle_system.h"
#include "engine/extras/solid_box.h"
#include "engine/extras/tile_map.h"
#include "engine/input/event_trigger.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/scrollbar.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"

namespace engine {

// Each text repeats the class name without its namespace. The two are not tied together: renaming
// a class leaves its text as it was, and the compiler does not notice a misspelt one. A new engine
// component needs both its header above and a line here to be added by this call.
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
  registry.Add<EventTrigger>("EventTrigger");
  registry.Add<Button>("Button");
  registry.Add<Toggle>("Toggle");
  registry.Add<ToggleGroup>("ToggleGroup");
  registry.Add<Slider>("Slider");
  registry.Add<Scrollbar>("Scrollbar");
  registry.Add<InputField>("InputField");
  registry.Add<ScrollView>("ScrollView");
  registry.Add<GridLayout>("GridLayout");
  registry.Add<RowLayout>("RowLayout");
  registry.Add<ColumnLayout>("ColumnLayout");
  registry.Add<TextFitter>("TextFitter");
  registry.Add<CoverFitter>("CoverFitter");
  registry.Add<ParticleSystem>("ParticleSystem");
  registry.Add<SolidBox>("SolidBox");
  registry.Add<TileMap>("TileMap");
  registry.Add<Light>("Light");
}

}  // namespace engine
