#include "engine/ui/graphic.h"

#include "engine/input/pointers.h"
#include "engine/ui/hit_test.h"

namespace engine {

// A press on the spot that it leaves was aimed at it, so the spot takes none until it has settled.
void Graphic::OnDisable() {
  auto* pointers = FindService<Pointers>();
  if (!pointers) return;
  if (const std::optional<Rect> box = CoverOf(*this)) pointers->NoteUncovered(*box, GetNode());
}

}  // namespace engine
