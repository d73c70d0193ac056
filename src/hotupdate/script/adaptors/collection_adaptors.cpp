#include "hotupdate/script/adaptors/collection_adaptors.h"

namespace ScriptBridge {
namespace {

// False without an implementation. One that there is must answer: here nil does not pass for false.
bool Answer(const std::optional<Value>& result) {
  if (result && result->IsNil()) result->Refuse("a boolean");
  return result && result->AsBool();
}

}  // namespace

bool ProtobufAdapter::Adapter::Equals(const ScriptObject& other) {
  return Answer(_equals.Invoke(*this, ToValues(other)));
}

int ProtobufAdapter::Adapter::CompareTo(const ScriptObject& other) {
  return FromValue<int>(_compareTo.Invoke(*this, ToValues(other)).value_or(0));
}

std::shared_ptr<IEnumerator<std::uint8_t>> ProtobufAdapter::Adapter::GetEnumerator() {
  const std::optional<Value> result = OwnMethod("GetEnumerator", "IEnumerable.GetEnumerator").Invoke(*this);
  return FromValue<std::shared_ptr<IEnumerator<std::uint8_t>>>(result.value_or(Value()));
}

bool ResumableTaskAdapter::Adapter::MoveNext() { return Answer(_moveNext.Invoke(*this)); }

}  // namespace ScriptBridge
