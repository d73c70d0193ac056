#include "engine/core/object.h"

#include <vector>

#include "engine/core/service.h"

namespace engine {
namespace {

// Generations start at 1, so the empty handle (slot 0, generation 0) never matches.
constexpr std::uint32_t kFirstGeneration = 1;

struct Slots {
  std::vector<std::uint32_t> generations;
  std::vector<std::uint32_t> free;
};

// Never destroyed: objects and handles in static storage may outlive any other static.
Slots& TheSlots() {
  static Slots& slots = *new Slots;
  return slots;
}

struct EngineLifetime : Object {};

}  // namespace

constinit const std::uint32_t* detail::generations = &kFirstGeneration;

void detail::ThrowEmptyHandle() { throw MissingObject("the object is missing or has been destroyed"); }

Object::Object() {
  Slots& slots = TheSlots();
  if (slots.free.empty()) {
    _slot = static_cast<std::uint32_t>(slots.generations.size());
    slots.generations.push_back(kFirstGeneration);
    detail::generations = slots.generations.data();
  } else {
    _slot = slots.free.back();
    slots.free.pop_back();
  }
  _generation = slots.generations[_slot];
}

Object::~Object() { Retire(); }

void Object::Retire() {
  if (IsRetired()) return;
  Slots& slots = TheSlots();
  ++slots.generations[_slot];
  slots.free.push_back(_slot);
}

std::size_t LiveObjectCount() { return TheSlots().generations.size() - TheSlots().free.size(); }

Owner Forever() { return Service<EngineLifetime>(); }

}  // namespace engine
