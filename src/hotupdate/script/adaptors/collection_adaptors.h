#pragma once

#include "hotupdate/script/adaptors/collections.h"
#include "hotupdate/script/adaptors/member_handle.h"
#include "hotupdate/script/runtime/domain.h"

// The adaptors of the comparers, the enumerators and the collections.
namespace ScriptBridge {

// The script fills a table with the array's content, and the array takes over what it then holds.
template <class Adapter, class T>
void ForwardCopyTo(const Adapter& adapter, std::vector<T>& array, int index) {
  const ScriptObject instance = adapter.ScriptInstance();
  const Value table = instance.GetType().GetDomain().NewTable({.items = ListOf(array).Items()});
  Forward<"CopyTo">(adapter, table, index);
  for (std::size_t i = 0; i < array.size(); ++i) array[i] = FromValue<T>(table.Get(ToValue(i + 1)));
}

template <class T>
struct IEquatableAdapter final : AdaptorOf<IEquatableAdapter<T>, IEquatable<T>> {
  struct Adapter final : AdapterOf<IEquatable<T>> {
    using AdapterOf<IEquatable<T>>::AdapterOf;
    bool Equals(const T& other) override { return Forward<"Equals", bool>(*this, other); }
  };
};

template <class T>
struct IComparableAdapter final : AdaptorOf<IComparableAdapter<T>, IComparable<T>> {
  struct Adapter final : AdapterOf<IComparable<T>> {
    using AdapterOf<IComparable<T>>::AdapterOf;
    int CompareTo(const T& other) override { return Forward<"CompareTo", int>(*this, other); }
  };
};

template <class T>
struct IComparerAdapter final : AdaptorOf<IComparerAdapter<T>, IComparer<T>> {
  struct Adapter final : AdapterOf<IComparer<T>> {
    using AdapterOf<IComparer<T>>::AdapterOf;
    int Compare(const T& a, const T& b) override { return Forward<"Compare", int>(*this, a, b); }
  };
};

template <class T>
struct IEqualityComparerAdapter final : AdaptorOf<IEqualityComparerAdapter<T>, IEqualityComparer<T>> {
  struct Adapter final : AdapterOf<IEqualityComparer<T>> {
    using AdapterOf<IEqualityComparer<T>>::AdapterOf;
    bool Equals(const T& a, const T& b) override { return Forward<"Equals", bool>(*this, a, b); }
    int GetHashCode(const T& item) override { return Forward<"GetHashCode", int>(*this, item); }
  };
};

template <class T>
struct EqualityComparerAdapter final : AdaptorOf<EqualityComparerAdapter<T>, EqualityComparer<T>> {
  struct Adapter final : AdapterOf<EqualityComparer<T>> {
    using AdapterOf<EqualityComparer<T>>::AdapterOf;
    bool Equals(const T& a, const T& b) override { return Forward<"Equals", bool>(*this, a, b); }
    int GetHashCode(const T& item) override { return Forward<"GetHashCode", int>(*this, item); }

    // The same for values of any type.
    bool Equals(const Value& a, const Value& b) { return Forward<"Equals", bool>(*this, a, b); }
    int GetHashCode(const Value& item) { return Forward<"GetHashCode", int>(*this, item); }
  };
};

template <class T>
struct IEnumeratorAdapter final : AdaptorOf<IEnumeratorAdapter<T>, IEnumerator<T>> {
  struct Adapter final : AdapterOf<IEnumerator<T>> {
    using AdapterOf<IEnumerator<T>>::AdapterOf;
    T Current() override { return Forward<"get_Current", T>(*this); }
    bool MoveNext() override { return Forward<"MoveNext", bool>(*this); }
    void Reset() override { Forward<"Reset">(*this); }
    void Dispose() override { Forward<"Dispose">(*this); }
  };
};

// The members that the collections share. Each host type has handles of its own for them.
template <class Host, class T>
struct EnumerableAdapterOf : AdapterOf<Host> {
  using Enumerator = std::shared_ptr<IEnumerator<T>>;

  using AdapterOf<Host>::AdapterOf;
  Enumerator GetEnumerator() final { return Forward<"GetEnumerator", Enumerator>(*this); }
};

template <class Host, class T>
struct CollectionAdapterOf : EnumerableAdapterOf<Host, T> {
  using EnumerableAdapterOf<Host, T>::EnumerableAdapterOf;
  using Host::Add;
  using Host::Remove;
  int Count() final { return Forward<"get_Count", int>(*this); }
  bool IsReadOnly() final { return Forward<"get_IsReadOnly", bool>(*this); }
  void Add(const T& item) final { Forward<"Add">(*this, item); }
  void Clear() final { Forward<"Clear">(*this); }
  bool Contains(const T& item) final { return Forward<"Contains", bool>(*this, item); }
  void CopyTo(std::vector<T>& array, int index) final { ForwardCopyTo(*this, array, index); }
  bool Remove(const T& item) final { return Forward<"Remove", bool>(*this, item); }
};

template <class T>
struct IEnumerableAdapter final : AdaptorOf<IEnumerableAdapter<T>, IEnumerable<T>> {
  using Adapter = EnumerableAdapterOf<IEnumerable<T>, T>;
};

template <class T>
struct IReadOnlyCollectionAdapter final : AdaptorOf<IReadOnlyCollectionAdapter<T>, IReadOnlyCollection<T>> {
  struct Adapter final : EnumerableAdapterOf<IReadOnlyCollection<T>, T> {
    using EnumerableAdapterOf<IReadOnlyCollection<T>, T>::EnumerableAdapterOf;
    int Count() override { return Forward<"get_Count", int>(*this); }
  };
};

template <class T>
struct ICollectionAdapter final : AdaptorOf<ICollectionAdapter<T>, ICollection<T>> {
  using Adapter = CollectionAdapterOf<ICollection<T>, T>;
};

// A script's one `Remove` gets both a key and a pair, and its `TryGetValue` has the item as its second result.
template <class Key, class Item>
struct IDictionary2Adapter final : AdaptorOf<IDictionary2Adapter<Key, Item>, IDictionary2<Key, Item>> {
  using Base = CollectionAdapterOf<IDictionary2<Key, Item>, std::pair<Key, Item>>;

  struct Adapter final : Base {
    using Base::Add;
    using Base::Base;
    using Base::Remove;
    Item GetItem(const Key& key) override { return Forward<"get_Item", Item>(*this, key); }
    void SetItem(const Key& key, const Item& item) override { Forward<"set_Item">(*this, key, item); }
    std::vector<Key> GetKeys() override { return Forward<"get_Keys", std::vector<Key>>(*this); }
    std::vector<Item> GetValues() override { return Forward<"get_Values", std::vector<Item>>(*this); }
    bool ContainsKey(const Key& key) override { return Forward<"ContainsKey", bool>(*this, key); }
    void Add(const Key& key, const Item& item) override { Forward<"Add">(*this, key, item); }
    bool Remove(const Key& key) override { return Forward<"Remove", bool>(*this, key); }

    bool TryGetValue(const Key& key, Item& item) override {
      const Values arguments = ToValues(key);
      item = Item();
      const std::optional<Values> results = memberHandle<Adapter, "TryGetValue", 1>.Invoke(*this, arguments);
      if (results && results->size() > 1) item = FromValue<Item>((*results)[1]);
      return results && results->front().AsBool();
    }
  };
};

struct IDictionaryAdapter final : AdaptorOf<IDictionaryAdapter, IDictionary> {
  struct Adapter final : EnumerableAdapterOf<IDictionary, std::pair<Value, Value>> {
    using EnumerableAdapterOf::EnumerableAdapterOf;
    Value GetItem(const Value& key) override { return Forward<"get_Item", Value>(*this, key); }
    void SetItem(const Value& key, const Value& item) override { Forward<"set_Item">(*this, key, item); }
    Values GetKeys() override { return Forward<"get_Keys", Values>(*this); }
    Values GetValues() override { return Forward<"get_Values", Values>(*this); }
    bool Contains(const Value& key) override { return Forward<"Contains", bool>(*this, key); }
    void Add(const Value& key, const Value& item) override { Forward<"Add">(*this, key, item); }
    void Clear() override { Forward<"Clear">(*this); }
    bool IsReadOnly() override { return Forward<"get_IsReadOnly", bool>(*this); }
    bool IsFixedSize() override { return Forward<"get_IsFixedSize", bool>(*this); }
    void Remove(const Value& key) override { Forward<"Remove">(*this, key); }
    void CopyTo(Values& array, int index) override { ForwardCopyTo(*this, array, index); }
    int Count() override { return Forward<"get_Count", int>(*this); }
    Value SyncRoot() override { return Forward<"get_SyncRoot", Value>(*this); }
    bool IsSynchronized() override { return Forward<"get_IsSynchronized", bool>(*this); }
  };
};

// Compares and enumerates for one object. No domain has it registered: its three host types have adaptors already.
struct ProtobufAdapter final
    : AdaptorOf<ProtobufAdapter, IEquatable<ScriptObject>, IComparable<ScriptObject>, IEnumerable<std::uint8_t>> {
  class Adapter final
      : public AdapterOf<IEquatable<ScriptObject>, IComparable<ScriptObject>, IEnumerable<std::uint8_t>> {
   public:
    using AdapterOf::AdapterOf;
    bool Equals(const ScriptObject& other) override;
    int CompareTo(const ScriptObject& other) override;
    std::shared_ptr<IEnumerator<std::uint8_t>> GetEnumerator() override;

   private:
    OwnMethod _equals{"Equals", "IEquatable.Equals"};
    OwnMethod _compareTo{"CompareTo", "IComparable.CompareTo"};
  };
};

// Makes an object an iterator of anything, and with that a task.
struct ResumableTaskAdapter final
    : AdaptorOf<ResumableTaskAdapter, IEnumerator<Value>, IUntypedEnumerator, IDisposable> {
  class Adapter final : public AdapterOf<IEnumerator<Value>> {
   public:
    using AdapterOf::AdapterOf;
    Value Current() override { return _current.Invoke(*this).value_or(Value()); }
    void Dispose() override { _dispose.Invoke(*this); }
    bool MoveNext() override;
    void Reset() override { _reset.Invoke(*this); }

   private:
    OwnMethod _current{"get_Current", "IEnumerator.get_Current"};
    OwnMethod _dispose{"Dispose", "IDisposable.Dispose"};
    OwnMethod _moveNext{"MoveNext"};
    OwnMethod _reset{"Reset"};
  };
};

}  // namespace ScriptBridge
