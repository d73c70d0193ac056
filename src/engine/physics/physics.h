#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

// Finds the contacts between live colliders at each fixed step and reports them. It is made for a few colliders against
// thousands that may all stand on one spot.
class Physics {
 public:
  void Add(Collider& collider);
  void Remove(Collider& collider);

  // All contacts are found first and reported afterwards. One whose collider a callback has disabled is left out.
  void Step();

 private:
  struct Body {
    Shape shape;
    Rect bounds;
    Collider* collider;
    std::uint32_t life;
    bool isTrigger;
  };

  struct Layer {
    std::string name;
    std::vector<Collider*> colliders;
    std::vector<Body> bodies;  // This step's; empty until a pair needs them.
  };

  struct Contact {
    std::uint64_t key;
    Ref<Collider> a;
    Ref<Collider> b;
  };

  // A flat hash set of contact keys, none of which is 0.
  class KeySet {
   public:
    void Clear();
    void Insert(std::uint64_t key);
    bool Contains(std::uint64_t key) const { return _slots[SlotOf(key)] == key; }

   private:
    std::size_t SlotOf(std::uint64_t key) const;

    std::vector<std::uint64_t> _slots = std::vector<std::uint64_t>(64);
    std::size_t _count = 0;
  };

  int LayerIndex(const std::string& name);
  const std::vector<Body>& BodiesOf(Layer& layer);
  void FindContacts(const std::vector<Body>& few, const std::vector<Body>& many);
  void Touch(const Body& a, const Body& b);
  static bool StillHolds(const Contact& contact);
  template <class Callback>
  static void TellBoth(const Contact& contact, Callback callback);
  void Report();

  std::vector<Layer> _layers;
  std::set<std::pair<int, int>> _testedPairs;
  std::uint32_t _lastLife = 0;

  KeySet _touching;
  KeySet _touchedBefore;
  std::vector<Contact> _newTriggers;
  std::vector<Contact> _collisions;
  std::vector<Contact> _collisionsBefore;
};

}  // namespace engine
