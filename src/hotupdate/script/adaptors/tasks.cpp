#include "hotupdate/script/adaptors/tasks.h"

#include "engine/scene/scene.h"
#include "hotupdate/script/adaptors/collections.h"
#include "hotupdate/script/runtime/domain.h"

namespace ScriptBridge {
namespace {

constexpr int kDeepestWait = 200;  // Stops a task that yields itself.

// Gives the next thing to wait for, or nothing at the end.
using Step = std::function<std::optional<Value>()>;

// Empty for what has no steps.
Step StepsOf(const Value& value) {
  if (value.IsFunction()) {
    return [coroutine = value.GetDomain().NewCoroutine(value)] { return coroutine.GetDomain().Resume(coroutine); };
  }
  if (!TryUnwrap<IUntypedEnumerator>(value)) return nullptr;
  return [iterator = EnumeratorOf(value)] {
    return iterator->MoveNext() ? std::optional(iterator->CurrentValue()) : std::nullopt;
  };
}

bool IsPending(const Value& value) {
  if (!value.IsAlive()) return false;
  if (auto* condition = TryUnwrap<WaitCondition>(value)) return condition->KeepWaiting();
  if (const auto* result = TryUnwrap<const AsyncResult>(value)) return !result->isCompleted;
  if (const auto* load = TryUnwrap<const engine::SceneLoad>(value)) return !load->isDone;
  return TryUnwrap<const engine::RunningCoroutine>(value) != nullptr;
}

engine::Coroutine Take(HostTask& held) {
  if (!held.task) throw ArgumentError("the task has been started already");
  engine::Coroutine task = std::move(*held.task);
  held.task.reset();
  return task;
}

engine::Coroutine WaitNested(Value awaited, int depth) {
  if (depth > kDeepestWait) throw ArgumentError("the tasks wait for one another too deeply");
  if (!awaited.IsAlive()) {
    co_await engine::NextFrame();
  } else if (Fits(awaited, "float")) {
    co_await engine::Seconds(FromValue<float>(awaited));
  } else if (const auto* wait = TryUnwrap<const engine::Wait>(awaited)) {
    co_await engine::Wait(*wait);
  } else if (auto* held = TryUnwrap<HostTask>(awaited)) {
    engine::Coroutine task = Take(*held);
    co_await task;
  } else if (const Step step = StepsOf(awaited)) {
    while (awaited.IsAlive()) {
      const std::optional<Value> next = step();
      if (!next) break;
      engine::Coroutine inner = WaitNested(*next, depth + 1);
      co_await inner;
    }
  } else {
    do {
      co_await engine::NextFrame();
    } while (IsPending(awaited));
  }
}

}  // namespace

engine::Coroutine WaitFor(Value awaited) { return WaitNested(std::move(awaited), 0); }

}  // namespace ScriptBridge
