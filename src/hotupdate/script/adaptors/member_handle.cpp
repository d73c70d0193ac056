#include "hotupdate/script/adaptors/member_handle.h"

namespace ScriptBridge {

std::optional<Values> MemberHandle::Invoke(const ScriptAdapter& adapter, const Values& arguments) {
  const ScriptObject instance = adapter.ScriptInstance();
  const MethodHandle method = instance.GetType().FindMethod(_name, _parameterCount);
  if (!method) return std::nullopt;

  struct Busy {
    ~Busy() { flag = false; }
    bool& flag;
  } const busy{_busy = true};
  Values results = method->InvokeForAll(instance, arguments);
  if (results.empty()) results.emplace_back();
  return results;
}

bool MemberHandle::ShouldInvokeBase(const ScriptAdapter& adapter) const {
  return !adapter.ScriptInstance().GetType().FindMethod(_name, _parameterCount) || _busy;
}

std::optional<Value> OwnMethod::Invoke(const ScriptAdapter& adapter, const Values& arguments) {
  const ScriptObject instance = adapter.ScriptInstance();
  if (!_found) {
    const int count = static_cast<int>(arguments.size());
    _found = instance.GetType().FindMethod(_name, count);
    if (!*_found) _found = instance.GetType().FindMethod(_explicitName, count);
  }
  return *_found ? std::optional((*_found)->Invoke(instance, arguments)) : std::nullopt;
}

}  // namespace ScriptBridge
