#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class RunningCoroutine;

// A resumable task: a coroutine that waits for frames, for time, or for other tasks. It does nothing until it is
// started or awaited, so it must take its arguments by value. To wait for a condition, loop:
//
//   while (!request->IsDone()) co_await engine::NextFrame();
class [[nodiscard]] Coroutine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ResumeCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle task) const noexcept { return task.promise().caller; }
    };

    Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ResumeCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    RunningCoroutine* run = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Coroutine(Coroutine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  ~Coroutine() {
    if (_handle) _handle.destroy();
  }

  // Awaiting runs the task to its end and throws what it threw. Only a named task can be awaited: GCC 12 destroys the
  // captures of a lambda twice when the lambda is written inside a co_await expression.
  struct Awaiter {
    Handle task;
    bool await_ready() const { return task.done(); }
    Handle await_suspend(Handle caller) const;
    void await_resume() const;
  };
  Awaiter operator co_await() & { return {_handle}; }
  Awaiter operator co_await() && = delete;

 private:
  friend class RunningCoroutine;

  explicit Coroutine(Handle handle) : _handle(handle) {}

  Handle _handle;
};

// The two points of a frame at which tasks go on.
enum class CoroutinePhase { AfterUpdate, EndOfFrame };

// What a task waits for.
struct Wait : std::suspend_always {
  void await_suspend(Coroutine::Handle task) const;

  CoroutinePhase phase = CoroutinePhase::AfterUpdate;
  std::int64_t frame = 0;  // Not before this frame...
  double gameSeconds = 0;  // ...nor this game time.
};

Wait NextFrame();
Wait EndOfFrame();
Wait Seconds(float gameSeconds);

// A started task. A handle to it reads as empty once it has ended or was stopped.
class RunningCoroutine final : public Object {
 public:
  RunningCoroutine(Owner owner, Coroutine task);

  void Stop() { Retire(); }

 private:
  friend class CoroutineRunner;
  friend struct Wait;

  bool IsOver() const { return IsRetired() || !_owner; }
  void Resume();

  Owner _owner;
  Coroutine _task;
  Coroutine::Handle _innermost;
  Wait _wait;
};

// Keeps the started tasks and resumes them in starting order.
class CoroutineRunner {
 public:
  Ref<RunningCoroutine> Start(Owner owner, Coroutine task);
  void Resume(CoroutinePhase phase);
  void StopAll() { _tasks.clear(); }

 private:
  std::vector<std::unique_ptr<RunningCoroutine>> _tasks;
};

// Runs a task up to its first wait now, and from there on until it ends or its owner is gone. What it throws is logged.
Ref<RunningCoroutine> StartCoroutine(Owner owner, Coroutine task);

}  // namespace engine
