#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "hotupdate/script/runtime/convert.h"

// The comparers, enumerators and collections that a script class can be to the host.
namespace ScriptBridge {

template <class T>
struct IEquatable {
  virtual ~IEquatable() = default;
  virtual bool Equals(const T& other) = 0;
};

// Below 0 when the first comes first, 0 when neither does.
template <class T>
struct IComparable {
  virtual ~IComparable() = default;
  virtual int CompareTo(const T& other) = 0;
};

template <class T>
struct IComparer {
  virtual ~IComparer() = default;
  virtual int Compare(const T& a, const T& b) = 0;
};

template <class T>
struct IEqualityComparer {
  virtual ~IEqualityComparer() = default;
  virtual bool Equals(const T& a, const T& b) = 0;
  virtual int GetHashCode(const T& item) = 0;
};

// The same as a base class.
template <class T>
struct EqualityComparer : IEqualityComparer<T> {};

struct IDisposable {
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

// Stands before the first element until it is moved.
struct IUntypedEnumerator {
  virtual ~IUntypedEnumerator() = default;
  virtual Value CurrentValue() = 0;
  virtual bool MoveNext() = 0;
  virtual void Reset() = 0;
};

template <class T>
struct IEnumerator : IUntypedEnumerator, IDisposable {
  virtual T Current() = 0;
  Value CurrentValue() final { return ToValue(Current()); }
};

struct IUntypedEnumerable {
  virtual ~IUntypedEnumerable() = default;
  virtual std::shared_ptr<IUntypedEnumerator> GetUntypedEnumerator() = 0;
};

template <class T>
struct IEnumerable : IUntypedEnumerable {
  virtual std::shared_ptr<IEnumerator<T>> GetEnumerator() = 0;
  std::shared_ptr<IUntypedEnumerator> GetUntypedEnumerator() final { return GetEnumerator(); }
};

template <class T>
struct IReadOnlyCollection : IEnumerable<T> {
  virtual int Count() = 0;
};

template <class T>
struct ICollection : IEnumerable<T> {
  virtual int Count() = 0;
  virtual bool IsReadOnly() = 0;
  virtual void Add(const T& item) = 0;
  virtual void Clear() = 0;
  virtual bool Contains(const T& item) = 0;
  // Overwrites the elements of the array from that index on, counted from 0.
  virtual void CopyTo(std::vector<T>& array, int index) = 0;
  virtual bool Remove(const T& item) = 0;
};

template <class Key, class Item>
struct IDictionary2 : ICollection<std::pair<Key, Item>> {
  using ICollection<std::pair<Key, Item>>::Add;
  using ICollection<std::pair<Key, Item>>::Remove;

  virtual Item GetItem(const Key& key) = 0;
  virtual void SetItem(const Key& key, const Item& item) = 0;
  virtual std::vector<Key> GetKeys() = 0;
  virtual std::vector<Item> GetValues() = 0;
  virtual bool ContainsKey(const Key& key) = 0;
  virtual void Add(const Key& key, const Item& item) = 0;
  virtual bool Remove(const Key& key) = 0;
  virtual bool TryGetValue(const Key& key, Item& item) = 0;
};

// A dictionary of anything.
struct IDictionary : IEnumerable<std::pair<Value, Value>> {
  virtual Value GetItem(const Value& key) = 0;
  virtual void SetItem(const Value& key, const Value& item) = 0;
  virtual Values GetKeys() = 0;
  virtual Values GetValues() = 0;
  virtual bool Contains(const Value& key) = 0;
  virtual void Add(const Value& key, const Value& item) = 0;
  virtual void Clear() = 0;
  virtual bool IsReadOnly() = 0;
  virtual bool IsFixedSize() = 0;
  virtual void Remove(const Value& key) = 0;
  virtual void CopyTo(Values& array, int index) = 0;
  virtual int Count() = 0;
  virtual Value SyncRoot() = 0;
  virtual bool IsSynchronized() = 0;
};

// What a script may give for an enumerator: an object that is one, or a plain list. Anything else is refused.
std::shared_ptr<IUntypedEnumerator> EnumeratorOf(const Value& value);

// An element of another type is found out when it is read.
template <class T>
struct Convert<std::shared_ptr<IEnumerator<T>>> : SharedConvert<IEnumerator<T>> {
  static std::shared_ptr<IEnumerator<T>> From(const Value& value) {
    if (value.IsNil() || TryUnwrap<IEnumerator<T>>(value)) return SharedConvert<IEnumerator<T>>::From(value);
    return std::make_shared<Typed>(EnumeratorOf(value));
  }

 private:
  struct Typed final : IEnumerator<T> {
    explicit Typed(std::shared_ptr<IUntypedEnumerator> untyped) : untyped(std::move(untyped)) {}

    T Current() override { return FromValue<T>(untyped->CurrentValue()); }
    bool MoveNext() override { return untyped->MoveNext(); }
    void Reset() override { untyped->Reset(); }
    void Dispose() override {
      if (auto* disposable = dynamic_cast<IDisposable*>(untyped.get())) disposable->Dispose();
    }

    std::shared_ptr<IUntypedEnumerator> untyped;
  };
};

}  // namespace ScriptBridge
