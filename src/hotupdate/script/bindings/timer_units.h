#pragma once

#include <utility>

#include "engine/core/object.h"
#include "foundation/task_helper.h"

namespace ScriptBridge {

// Scripts give the timers' waits and gaps as plain numbers of milliseconds.
template <typename Call, TaskHelper::GameTaskCell (*Schedule)(engine::Owner, TaskHelper::Mills, Call)>
TaskHelper::GameTaskCell InMills(engine::Owner owner, float mills, Call call) {
  return Schedule(owner, TaskHelper::Mills(mills), std::move(call));
}

}  // namespace ScriptBridge
