#pragma once

#include <any>
#include <map>
#include <set>
#include <typeindex>
#include <typeinfo>

namespace ScriptBridge {

// A domain's list of the callbacks that its functions may become. A shape is a signature, and lets a function be handed
// over as the std::function of that signature, the general delegate. A convertor turns a general delegate into one of
// the specific delegate types. delegates.h has the typed side of both.
class DelegateManager {
 public:
  using Convertor = std::any (*)(std::any general);

  // A shape may be registered again, and a later convertor replaces an earlier one.
  void RegisterShape(const std::type_info& shape) { _shapes.emplace(shape); }
  void RegisterConvertor(const std::type_info& delegate, Convertor convertor) { _convertors[delegate] = convertor; }

  // Both throw NotSupportedError for what is not registered.
  void RequireShape(const std::type_info& shape) const;
  std::any Convert(const std::type_info& delegate, std::any general) const;

 private:
  std::set<std::type_index> _shapes;
  std::map<std::type_index, Convertor> _convertors;
};

}  // namespace ScriptBridge
