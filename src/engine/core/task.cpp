/*
 * Runs coroutines across frames. A RunningTask owns the outermost coroutine and remembers the
 * innermost, which is the one to resume. Awaiting a Task passes control into it, while awaiting a
 * Wait records when the run may go on. TaskRunner resumes the runs that are due in a phase, then
 * drops those that are over.
 */
#include "engine/core/task.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

Task::Handle Task::Awaiter::await_suspend(Handle caller) const {
  // The run is handed down, so that a Wait at any depth reaches the same RunningTask.
  task.promise().run = caller.promise().run;
  task.promise().caller = caller;
  return task;
}

void Task::Awaiter::await_resume() const {
  if (task.promise().error) std::rethrow_exception(task.promise().error);
}

void Wait::await_suspend(Task::Handle task) const {
  task.promise().run->_innermost = task;
  task.promise().run->_wait = *this;
}

Wait NextFrame() { return {.frame = Time().frame + 1}; }

Wait EndOfFrame() { return {.phase = TaskPhase::EndOfFrame}; }

// The frame bound makes even Seconds(0) wait for the next frame.
Wait Seconds(float gameSeconds) { return {.frame = Time().frame + 1, .gameSeconds = Time().seconds + gameSeconds}; }

RunningTask::RunningTask(Owner owner, Task task) : _owner(owner), _task(std::move(task)), _innermost(_task._handle) {
  _innermost.promise().run = this;
}

void RunningTask::Resume() {
  _innermost.resume();
  if (!_task._handle.done()) return;
  Stop();
  // Rethrows what escaped the outermost task, inside the guard.
  RunGuarded([this] { Task::Awaiter{_task._handle}.await_resume(); });
}

Ref<RunningTask> TaskRunner::Start(Owner owner, Task task) {
  if (!owner) return nullptr;
  RunningTask& run = *_tasks.emplace_back(std::make_unique<RunningTask>(owner, std::move(task)));
  run.Resume();
  return run;
}

void TaskRunner::Resume(TaskPhase phase) {
  const FrameTime& time = Time();
  // Resuming may start tasks, which appends to the list: hence an index, and a count taken
  // beforehand that leaves the new ones for a later pass.
  for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
    RunningTask& run = *_tasks[i];
    const Wait& wait = run._wait;
    if (!run.IsOver() && wait.phase == phase && wait.frame <= time.frame && wait.gameSeconds <= time.seconds) {
      run.Resume();
    }
  }
  std::erase_if(_tasks, [](const auto& run) { return run->IsOver(); });
}

Ref<RunningTask> StartTask(Owner owner, Task task) { return Service<TaskRunner>().Start(owner, std::move(task)); }

}  // namespace engine
