#pragma once

#include <utility>
#include <vector>

#include "engine/core/random.h"

// A random draw in which each value's chance is its share of the total weight. A draw with no weight in it gives T's
// default.
template <class T>
class WeightUtil {
 public:
  struct Val {
    T val;
    int weight = 0;
  };

  // Adds an entry, also for a value that has one already.
  void SetVal(T value, int weight) {
    _valList.push_back({std::move(value), weight});
    _totalWeight += weight;
  }

  // Draws a value and leaves it in.
  T GetOne() const {
    const std::size_t drawn = Draw();
    return drawn < _valList.size() ? _valList[drawn].val : T{};
  }

  // Draws a value and takes it out.
  T Pop() {
    const std::size_t drawn = Draw();
    if (drawn == _valList.size()) return T{};
    Val entry = std::move(_valList[drawn]);
    _valList.erase(_valList.begin() + drawn);
    _totalWeight -= entry.weight;
    return std::move(entry.val);
  }

  // Whether any entry is left. Those of weight 0 count but are never drawn, so a loop on this needs a bound.
  bool CanPop() const { return !_valList.empty(); }

  const std::vector<Val>& ValList() const { return _valList; }
  int TotalWeight() const { return _totalWeight; }

 private:
  // The index of the drawn entry, or the list's size for none.
  std::size_t Draw() const {
    if (_totalWeight == 0) return _valList.size();
    const int roll = engine::Random::Range(0, _totalWeight);
    std::size_t index = 0;
    for (int sum = 0; index < _valList.size(); ++index) {
      sum += _valList[index].weight;
      if (roll < sum) break;
    }
    return index;
  }

  std::vector<Val> _valList;
  int _totalWeight = 0;
};

// The name that the game's own classes know it by.
template <class T>
using Weight2Util = WeightUtil<T>;
