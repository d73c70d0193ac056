#include "hotupdate/script/adaptors/collections.h"

namespace ScriptBridge {
namespace {

class ListEnumerator final : public IUntypedEnumerator {
 public:
  explicit ListEnumerator(Values items) : _items(std::move(items)) {}

  Value CurrentValue() override { return _moves > 0 && _moves <= _items.size() ? _items[_moves - 1] : Value(); }
  bool MoveNext() override { return ++_moves <= _items.size(); }
  void Reset() override { _moves = 0; }

 private:
  Values _items;
  std::size_t _moves = 0;
};

}  // namespace

std::shared_ptr<IUntypedEnumerator> EnumeratorOf(const Value& value) {
  if (value.IsTable() && !value.InstanceOf()) return std::make_shared<ListEnumerator>(value.Items());
  return FromValue<std::shared_ptr<IUntypedEnumerator>>(value);
}

}  // namespace ScriptBridge
