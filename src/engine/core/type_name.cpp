/*
 * Demangles type names through the C++ ABI, whose buffer is malloc'd and so goes back through
 * free.
 */
#include "engine/core/type_name.h"

#include <cstdlib>

#include <cxxabi.h>

#include "engine/core/owned.h"

namespace engine {

std::string TypeName(const std::type_info& type) {
  const Owned<char, std::free> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
  return readable ? readable.get() : type.name();
}

}  // namespace engine
