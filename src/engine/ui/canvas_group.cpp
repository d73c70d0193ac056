/*
 * Sets alpha and input blocking together; a group counts as shown only when it had both, and
 * asking for the state it has reports nothing.
 */
#include "engine/ui/canvas_group.h"

#include "engine/input/pointers.h"
#include "engine/ui/hit_test.h"

namespace engine {

void CanvasGroup::SetShown(bool shown) {
  const bool wasShown = blocksInput && alpha > 0;
  if (shown && !wasShown) GetNode().MarkShown();
  auto* pointers = FindService<Pointers>();
  if (!shown && wasShown && pointers && IsLive()) {
    ForEachCover(*this, [pointers](const Rect& box, Node& gone) { pointers->NoteUncovered(box, gone); });
  }
  blocksInput = shown;
  alpha = shown ? 1 : 0;
}

}  // namespace engine
