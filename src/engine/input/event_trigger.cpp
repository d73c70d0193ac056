/*
 * Tells whether a kind of pointer event has a callback, and passes events to the entries of their
 * type.
 */
#include "engine/input/event_trigger.h"

#include <algorithm>

namespace engine {

bool EventTrigger::Handles(PointerEventType type) const {
  return std::ranges::any_of(entries, [type](const Entry& entry) { return entry.type == type && entry.callback; });
}

void EventTrigger::OnPointer(const PointerEvent& event) {
  // Walks a copy, so that a callback can change the entries meanwhile.
  for (const Entry& entry : std::vector(entries)) {
    if (entry.type == event.type) entry.callback(event);
  }
}

}  // namespace engine
