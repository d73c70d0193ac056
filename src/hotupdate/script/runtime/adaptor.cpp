#include "hotupdate/script/runtime/adaptor.h"

#include "hotupdate/script/runtime/domain.h"

namespace ScriptBridge {

ScriptAdapter::ScriptAdapter() = default;

ScriptAdapter::ScriptAdapter(Domain& domain, const Value& instance)
    : _appdomain(domain), _instance(domain.Remember(instance)) {}

ScriptObject ScriptAdapter::ScriptInstance() const {
  return _appdomain ? ScriptObject(_appdomain->Recall(_instance)) : ScriptObject();
}

void ScriptAdapter::StandFor(const Value& instance) {
  _appdomain = instance.IsNil() ? nullptr : &instance.GetDomain();
  _instance = _appdomain ? _appdomain->Remember(instance) : nullptr;
}

}  // namespace ScriptBridge
