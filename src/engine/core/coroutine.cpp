/*
 * Runs nested tasks as one chain. Awaiting a task passes control straight into it, and its end
 * passes control back to its caller; a Wait anywhere in the chain records the innermost task and
 * returns to whoever resumed the run. The runner checks those records at each phase and resumes
 * the runs that are due.
 */
#include "engine/core/coroutine.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

Coroutine::Handle Coroutine::Awaiter::await_suspend(Handle caller) const {
  // The run is handed down so that a Wait deep in the chain can find it.
  task.promise().run = caller.promise().run;
  task.promise().caller = caller;
  return task;
}

void Coroutine::Awaiter::await_resume() const {
  if (task.promise().error) std::rethrow_exception(task.promise().error);
}

void Wait::await_suspend(Coroutine::Handle task) const {
  task.promise().run->_innermost = task;
  task.promise().run->_wait = *this;
}

Wait NextFrame() { return {.frame = Time().frame + 1}; }

Wait EndOfFrame() { return {.phase = CoroutinePhase::EndOfFrame}; }

// At frame 10 and 2.0 seconds, Seconds(0.5) is due from frame 11 and 2.5 seconds on. Even
// Seconds(0) lets a frame pass.
Wait Seconds(float gameSeconds) { return {.frame = Time().frame + 1, .gameSeconds = Time().seconds + gameSeconds}; }

RunningCoroutine::RunningCoroutine(Owner owner, Coroutine task)
    : _owner(owner), _task(std::move(task)), _innermost(_task._handle) {
  _innermost.promise().run = this;
}

void RunningCoroutine::Resume() {
  _innermost.resume();
  // Only the outermost task counts here; otherwise the chain is merely waiting. Its error, if any,
  // is rethrown inside RunGuarded and so logged.
  if (!_task._handle.done()) return;
  Stop();
  RunGuarded([this] { Coroutine::Awaiter{_task._handle}.await_resume(); });
}

Ref<RunningCoroutine> CoroutineRunner::Start(Owner owner, Coroutine task) {
  if (!owner) return nullptr;
  RunningCoroutine& run = *_tasks.emplace_back(std::make_unique<RunningCoroutine>(owner, std::move(task)));
  run.Resume();
  return run;
}

void CoroutineRunner::Resume(CoroutinePhase phase) {
  const FrameTime& time = Time();
  // The count is taken first, so tasks started during this pass are not resumed in it. They may
  // grow the vector, but the runs are held by pointer and stay where they are.
  for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
    RunningCoroutine& run = *_tasks[i];
    const Wait& wait = run._wait;
    if (!run.IsOver() && wait.phase == phase && wait.frame <= time.frame && wait.gameSeconds <= time.seconds) {
      run.Resume();
    }
  }
  // Erasing waits until the loop is over, since a task that stops itself is still running on its
  // own frame.
  std::erase_if(_tasks, [](const auto& run) { return run->IsOver(); });
}

Ref<RunningCoroutine> StartCoroutine(Owner owner, Coroutine task) {
  return Service<CoroutineRunner>().Start(owner, std::move(task));
}

}  // namespace engine
