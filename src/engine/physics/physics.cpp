/*
 * Finds which colliders touch in each step and tells their components what began, goes on or
 * ended. Step first gathers all contacts, layer pair by layer pair, and only then reports them, so
 * callbacks may enable, disable or destroy colliders without upsetting the search. A contact is
 * known by the lives of its two colliders, and comparing the keys of this step with those of the
 * last tells new contacts from old ones.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <span>

#include "engine/core/prefetch.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// The same for both orders: lives 5 and 3 give 3 in the upper half and 5 in the lower. Enabled
// colliders have no life of 0, so no contact's key is 0, which marks a free slot in KeySet.
std::uint64_t ContactKey(std::uint32_t a, std::uint32_t b) {
  return std::uint64_t{std::min(a, b)} << 32 | std::max(a, b);
}

// Tells which of up to 64 intervals on a line may overlap another, with two look-ups and one bit for each.
class IntervalIndex {
 public:
  static constexpr std::size_t kCapacity = 64;

  // The lower limit avoids a division by zero when all intervals lie at one point.
  IntervalIndex(float low, float high) : _low(low), _cellsPerUnit(kCells / std::max(high - low, 1e-3f)) {}

  // _beginBy[cell] holds the intervals that begin in that cell or before it, _endFrom[cell] those
  // that end in it or after it. An interval that is in both sets for a query may overlap it.
  void Add(std::size_t bit, float low, float high) {
    for (int cell = Cell(low); cell < kCells; ++cell) _beginBy[cell] |= std::uint64_t{1} << bit;
    for (int cell = Cell(high); cell >= 0; --cell) _endFrom[cell] |= std::uint64_t{1} << bit;
  }

  // Exact only to the cell, so it may name too many but misses none. With cells of width 1, the
  // interval 3 to 5 is near the query 5.5 to 7, since both have an end in cell 5.
  std::uint64_t Near(float low, float high) const { return _beginBy[Cell(high)] & _endFrom[Cell(low)]; }

 private:
  static constexpr int kCells = 32;

  // In this order a position that is not a number falls into cell 0.
  int Cell(float at) const {
    // The upper end of the line comes out as 32 and is pulled back into the last cell, 31.
    return static_cast<int>(std::min(std::max(0.f, (at - _low) * _cellsPerUnit), kCells - 1.f));
  }

  float _low;
  float _cellsPerUnit;
  std::array<std::uint64_t, kCells> _beginBy{};
  std::array<std::uint64_t, kCells> _endFrom{};
};

}  // namespace

void Physics::KeySet::Clear() {
  if (std::exchange(_count, 0) > 0) std::ranges::fill(_slots, 0);
}

void Physics::KeySet::Insert(std::uint64_t key) {
  // Keeps at least half of the slots free, so that probing stays short and ends. With 16 slots,
  // the ninth key doubles them. Doubling also keeps the size a power of two, which the mask in
  // SlotOf relies on.
  if (2 * ++_count > _slots.size()) {
    for (const std::uint64_t kept : std::exchange(_slots, std::vector<std::uint64_t>(2 * _slots.size()))) {
      if (kept != 0) _slots[SlotOf(kept)] = kept;
    }
  }
  _slots[SlotOf(key)] = key;
}

std::size_t Physics::KeySet::SlotOf(std::uint64_t key) const {
  constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
  const std::size_t mask = _slots.size() - 1;
  // Takes the top bits of the product, as many as the mask has: for 16 slots the shift is 60,
  // which leaves 0 to 15. From there it steps on to the key itself or to the first free slot.
  std::size_t slot = key * kGoldenRatio >> std::countl_zero(mask);
  while (_slots[slot] != 0 && _slots[slot] != key) slot = (slot + 1) & mask;
  return slot;
}

void Physics::Add(Collider& collider) {
  if (collider._layerIndex < 0) {
    collider._layerIndex = LayerIndex(collider.layer);
    for (const std::string& name : collider.touches) {
      const int other = LayerIndex(name);
      // Ordered, so that two layers that name each other make one pair and are not tested twice.
      _testedPairs.insert(std::minmax(collider._layerIndex, other));
    }
  }
  // Taken only after the last call of LayerIndex, which may grow _layers.
  std::vector<Collider*>& colliders = _layers[collider._layerIndex].colliders;
  collider._place = static_cast<std::uint32_t>(colliders.size());
  collider._life = ++_lastLife;
  colliders.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
  std::vector<Collider*>& colliders = _layers[collider._layerIndex].colliders;
  // The last collider fills the gap, so nothing else moves: taking out place 1 of 4 puts the one
  // from place 3 there.
  colliders.back()->_place = collider._place;
  colliders[collider._place] = colliders.back();
  colliders.pop_back();
  collider._life = 0;
}

void Physics::Step() {
  std::swap(_touching, _touchedBefore);
  std::swap(_collisions, _collisionsBefore);
  _touching.Clear();
  _collisions.clear();
  _newTriggers.clear();
  for (Layer& layer : _layers) layer.bodies.clear();

  for (const auto& [first, second] : _testedPairs) {
    Layer* few = &_layers[first];
    Layer* many = &_layers[second];
    // The smaller layer is the one that gets indexed, and if either is empty, it is this one.
    if (few->colliders.size() > many->colliders.size()) std::swap(few, many);
    if (!few->colliders.empty()) FindContacts(BodiesOf(*few), BodiesOf(*many));
  }
  Report();
}

int Physics::LayerIndex(const std::string& name) {
  const auto index = std::ranges::find(_layers, name, &Layer::name) - _layers.begin();
  if (index == std::ssize(_layers)) _layers.push_back({name});
  return static_cast<int>(index);
}

// Built once per step, when a pair first needs the layer, and shared by all its pairs.
const std::vector<Physics::Body>& Physics::BodiesOf(Layer& layer) {
  if (!layer.bodies.empty()) return layer.bodies;
  for (std::size_t i = 0; i < layer.colliders.size(); ++i) {
    PrefetchComponents(layer.colliders, i);
    Collider* collider = layer.colliders[i];
    const Shape shape = collider->WorldShape();
    const Rect bounds = shape.Bounds();
    // One that is nowhere touches nothing, and would spoil the area of its whole group.
    if (const Vec2 size = bounds.Size(); !std::isfinite(size.x + size.y)) continue;
    layer.bodies.push_back({shape, bounds, collider, collider->_life, collider->isTrigger});
  }
  return layer.bodies;
}

void Physics::FindContacts(const std::vector<Body>& few, const std::vector<Body>& many) {
  const bool isOneLayer = &few == &many;
  // One bit of a mask stands for one body, so 150 bodies go in groups of 64, 64 and 22.
  for (std::size_t first = 0; first < few.size(); first += IntervalIndex::kCapacity) {
    const std::span group(&few[first], std::min(IntervalIndex::kCapacity, few.size() - first));
    Rect area = group.front().bounds;
    for (const Body& body : group) area = {glm::min(area.min, body.bounds.min), glm::max(area.max, body.bounds.max)};

    IntervalIndex columns(area.min.x, area.max.x);
    IntervalIndex rows(area.min.y, area.max.y);
    for (std::size_t i = 0; i < group.size(); ++i) {
      columns.Add(i, group[i].bounds.min.x, group[i].bounds.max.x);
      rows.Add(i, group[i].bounds.min.y, group[i].bounds.max.y);
    }

    for (const Body& body : many) {
      const auto& [min, max] = body.bounds;
      if (!area.Overlaps(body.bounds)) continue;
      // Takes the lowest set bit and then clears it: binary 1010 tests bodies 1 and 3 of the
      // group.
      for (std::uint64_t near = columns.Near(min.x, max.x) & rows.Near(min.y, max.y); near != 0; near &= near - 1) {
        const Body& other = group[std::countr_zero(near)];
        // Within one layer each pair turns up twice and each body also meets itself. Asking for
        // the smaller life keeps one of the two and drops the body itself.
        if ((!isOneLayer || other.life < body.life) && other.shape.Touches(body.shape)) Touch(other, body);
      }
    }
  }
}

void Physics::Touch(const Body& a, const Body& b) {
  const std::uint64_t key = ContactKey(a.life, b.life);
  _touching.Insert(key);
  // Collisions are noted in every step, since they also report that they go on; triggers only when
  // they begin.
  if (!a.isTrigger && !b.isTrigger) {
    _collisions.push_back({key, a.collider, b.collider});
  } else if (!_touchedBefore.Contains(key)) {
    _newTriggers.push_back({key, a.collider, b.collider});
  }
}

// An earlier callback may have destroyed a side, disabled it (life 0) or enabled it again (a new
// life); the last two change the key.
bool Physics::StillHolds(const Contact& contact) {
  return contact.a && contact.b && ContactKey(contact.a->_life, contact.b->_life) == contact.key;
}

// Both sides hear of a contact even when the first one's reaction hides the second, as a target does to a shot.
template <class Callback>
void Physics::TellBoth(const Contact& contact, Callback callback) {
  for (const Collision& side : {Collision{contact.a, contact.b}, Collision{contact.b, contact.a}}) {
    if (!side.own) continue;
    for (Component& component : side.own->GetNode().Components()) {
      // The collider is checked again each time, as the previous callback may have destroyed it.
      if (side.own && component.IsEnabled()) RunGuarded([&] { callback(component, side); });
    }
  }
}

void Physics::Report() {
  for (const Contact& contact : _collisionsBefore) {
    // Not asked whether it still holds: a contact also ends when one side is disabled or gone, and
    // the other should hear of it.
    if (!_touching.Contains(contact.key)) TellBoth(contact, std::mem_fn(&Component::OnCollisionEnd));
  }
  for (const Contact& contact : _collisions) {
    const auto callback =
        _touchedBefore.Contains(contact.key) ? &Component::OnCollisionStay : &Component::OnCollisionBegin;
    // When a shot hits two targets in one step and is disabled by the first contact, the second is
    // not told.
    if (StillHolds(contact)) TellBoth(contact, std::mem_fn(callback));
  }
  for (const Contact& contact : _newTriggers) {
    if (!StillHolds(contact)) continue;
    TellBoth(contact, [](Component& component, const Collision& side) {
      // The first side's reaction may have destroyed the other, and the callback takes a
      // reference.
      if (side.other) component.OnTriggerBegin(*side.other);
    });
  }
}

}  // namespace engine
