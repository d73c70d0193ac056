#pragma once

#include <any>
#include <map>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace ScriptBridge {

// A domain's list of the callbacks that its functions may become. A shape is a signature, and lets a function be handed
// over as the std::function of that signature, the general delegate. A convertor turns a general delegate into one of
// the specific delegate types. delegates.h has the typed side of both.
class DelegateManager {
 public:
  using Convertor = std::any (*)(std::any general);

  // A shape may be registered again, and a later convertor replaces an earlier one.
  void RegisterShape(const std::type_info& shape) { _shapes.emplace_back(shape); }
  void RegisterConvertor(const std::type_info& delegate, Convertor convertor) { _convertors[delegate] = convertor; }

  // Both throw NotSupportedError for what is not registered.
  void RequireShape(const std::type_info& shape) const;
  std::any Convert(const std::type_info& delegate, std::any general) const;

  // In the order of registration.
  const std::vector<std::type_index>& Shapes() const { return _shapes; }

 private:
  std::vector<std::type_index> _shapes;
  std::map<std::type_index, Convertor> _convertors;
};

}  // namespace ScriptBridge
