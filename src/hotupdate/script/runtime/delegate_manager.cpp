#include "hotupdate/script/runtime/delegate_manager.h"

#include <string>

#include "hotupdate/script/runtime/errors.h"

namespace ScriptBridge {

void DelegateManager::RequireShape(const std::type_info& shape) const {
  if (_shapes.contains(shape)) return;
  throw NotSupportedError(std::string("no callback shape is registered for ") + shape.name());
}

std::any DelegateManager::Convert(const std::type_info& delegate, std::any general) const {
  const auto found = _convertors.find(delegate);
  if (found == _convertors.end()) {
    throw NotSupportedError(std::string("no convertor is registered for ") + delegate.name());
  }
  return found->second(std::move(general));
}

}  // namespace ScriptBridge
