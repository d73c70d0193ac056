#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Owned things in order: a node's children, or its components. Pooled objects leave lists of thousands many times a
// frame, so each thing knows its `_place`, and taking one out leaves a gap until the order is next looked at.
template <class T>
class OwnedList {
 public:
  int Count() const { return static_cast<int>(_items.size()) - _gaps; }

  // Good until the list next changes.
  const std::vector<std::unique_ptr<T>>& Items() const {
    CloseGaps();
    return _items;
  }

  int IndexOf(const T& item) const {
    CloseGaps();
    return item._place;
  }

  T& Append(std::unique_ptr<T> item) {
    if (_gaps > Count()) CloseGaps();
    item->_place = static_cast<int>(_items.size());
    return *_items.emplace_back(std::move(item));
  }

  void Insert(int index, std::unique_ptr<T> item) {
    CloseGaps();
    _items.insert(_items.begin() + index, std::move(item));
    Renumber();
  }

  std::unique_ptr<T> Take(const T& item) {
    ++_gaps;
    return std::move(_items[item._place]);
  }

 private:
  void CloseGaps() const {
    if (_gaps == 0) [[likely]] {
      return;
    }
    _gaps = 0;
    std::erase(_items, nullptr);
    Renumber();
  }

  void Renumber() const {
    for (int place = 0; const auto& item : _items) item->_place = place++;
  }

  mutable std::vector<std::unique_ptr<T>> _items;
  mutable int _gaps = 0;
};

// Walks a list by index, so that the list may grow or shrink meanwhile.
template <class T>
class OwnedRange {
 public:
  struct End {};

  explicit OwnedRange(const OwnedList<T>& list) : _list(&list) {}

  OwnedRange begin() const { return *this; }
  End end() const { return {}; }
  T& operator*() const { return *_list->Items()[_index]; }
  void operator++() { ++_index; }
  bool operator==(End) const { return _index >= _list->Count(); }

 private:
  const OwnedList<T>* _list;
  int _index = 0;
};

}  // namespace engine
