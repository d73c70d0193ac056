#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace engine {

// Raised when an empty handle is followed, or a required child or component is not there.
class MissingObject : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {
// The current generation of every object slot. A handle is good while its generation is the slot's.
extern const std::uint32_t* generations;
[[noreturn]] void ThrowEmptyHandle();
}  // namespace detail

// Anything that others refer to and that may be gone before they are: nodes, components, assets, tweens. A plain class
// can derive from it, or hold one as a member, to own deferred calls. Objects belong to the main thread.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

 protected:
  // Empties every handle to this object now, ahead of its destructor.
  void Retire();
  bool IsRetired() const { return detail::generations[_slot] != _generation; }

 private:
  template <class T>
  friend class Ref;

  std::uint32_t _slot;
  std::uint32_t _generation;
};

// A checked handle: it reads as empty once its target is destroyed, and following an empty one throws MissingObject.
// Pointers and references to objects are good until the end of the frame; whatever is kept longer is a Ref. Any thread
// may copy a handle, only the main thread may look at it.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target) : _target(target) {
    if (const Object* object = _target) {
      _slot = object->_slot;
      _generation = object->_generation;
    }
  }
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return detail::generations[_slot] == _generation ? _target : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = get();
    if (!target) detail::ThrowEmptyHandle();
    return *target;
  }

  // The target as a more specific type; empty when it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(get());
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

 private:
  T* _target = nullptr;
  std::uint32_t _slot = 0;
  std::uint32_t _generation = 0;
};

// How many objects exist; a figure that keeps rising is a leak.
std::size_t LiveObjectCount();

// What a deferred call is tied to: the call is dropped once its owner is gone.
using Owner = Ref<const Object>;

// The owner of calls that belong to no object: it lasts as long as the engine.
Owner Forever();

}  // namespace engine
