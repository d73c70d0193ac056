#pragma once

#include <functional>
#include <optional>

#include "engine/core/coroutine.h"

// A delayed call in the shape of a task.
namespace UtilsExtend {

// A task that waits so many game seconds, if any, then calls the action and hands on its result: nothing for an empty
// action.
template <class T>
engine::Coroutine Invoker(std::function<T()> action, float sec, std::function<void(std::optional<T>)> onResult = {}) {
  if (sec > 0) co_await engine::Seconds(sec);
  std::optional<T> result;
  if (action) result = action();
  if (onResult) onResult(std::move(result));
}

}  // namespace UtilsExtend
