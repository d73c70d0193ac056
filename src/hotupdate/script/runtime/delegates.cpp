#include "hotupdate/script/runtime/delegates.h"

#include "hotupdate/script/runtime/domain.h"

namespace ScriptBridge::detail {

void RequireCallback(const Value& function, const std::type_info& shape) {
  if (!function.IsFunction()) function.Refuse("a function");
  if (shape != ShapeId<void()>()) function.GetDomain().Delegates().RequireShape(shape);
}

std::any ConvertDelegate(const Value& function, const std::type_info& delegate, std::any general) {
  return function.GetDomain().Delegates().Convert(delegate, std::move(general));
}

}  // namespace ScriptBridge::detail
