#include "foundation/task_helper.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace {

struct PostedAction {
  engine::Owner owner;
  TaskHelper::Action call;
};

class PostedActions {
 public:
  void Add(PostedAction action) {
    const std::lock_guard lock(_mutex);
    _actions.push_back(std::move(action));
  }

  std::optional<PostedAction> TakeOldest() {
    const std::lock_guard lock(_mutex);
    if (_actions.empty()) return std::nullopt;
    PostedAction oldest = std::move(_actions.front());
    _actions.pop_front();
    return oldest;
  }

 private:
  std::mutex _mutex;
  std::deque<PostedAction> _actions;
};

class DragListeners {
 public:
  int Add(TaskHelper::DragScreen listener) {
    const std::lock_guard lock(_mutex);
    _listeners.emplace(++_lastNumber, std::move(listener));
    return _lastNumber;
  }

  void Remove(int number) {
    const std::lock_guard lock(_mutex);
    _listeners.erase(number);
  }

  std::map<int, TaskHelper::DragScreen> Snapshot() {
    const std::lock_guard lock(_mutex);
    return _listeners;
  }

 private:
  std::mutex _mutex;
  std::map<int, TaskHelper::DragScreen> _listeners;
  int _lastNumber = 0;
};

}  // namespace

// A task is shared by the list of tasks and by its handles, which read its numbers for as long as they are kept. It
// leaves the list at the first pass after it has ended, so it may end while it runs; its call, and all that the call
// holds, go then.
struct TaskHelper::Task final {
  bool HasEnded() const { return end || !owner; }

  engine::Owner owner;
  double dueAt = 0;  // Real seconds.
  Seconds invokeGap{};
  bool repeats = false;
  bool end = false;
  std::int64_t uid = 0;
  RoundAction call;
};

struct TaskHelper::State {
  // A call may hold a handle of its own task, so each is let go by hand.
  ~State() {
    for (const auto& task : tasks) task->call = nullptr;
  }

  // The helper that serves: the oldest that is still there.
  engine::Ref<TaskHelper> Serving() {
    std::erase(helpers, nullptr);
    return helpers.empty() ? nullptr : helpers.front();
  }

  std::vector<std::shared_ptr<Task>> tasks;  // In the order of scheduling.
  std::int64_t lastUid = 0;

  std::vector<engine::Ref<TaskHelper>> helpers;  // In the order of their making.
  std::int64_t lastPassFrame = 0;                // So that a helper taking over mid-frame waits for the next.
  std::vector<engine::Ref<engine::AudioSource>> sourceList;
  engine::Callback<> escapeAction;
};

void TaskHelper::GameTaskCell::Cancel() const {
  if (_task) _task->end = true;
}

bool TaskHelper::GameTaskCell::IsScheduled() const { return _task && !_task->HasEnded(); }

std::int64_t TaskHelper::GameTaskCell::Uid() const { return _task ? _task->uid : 0; }

TaskHelper::Seconds TaskHelper::GameTaskCell::InvokeGap() const { return _task ? _task->invokeGap : Seconds(); }

void TaskHelper::GameTaskCell::SetInvokeGap(Seconds gap) const {
  if (_task) _task->invokeGap = gap;
}

TaskHelper::GameTaskCell TaskHelper::NewTask(engine::Owner owner, Mills wait, Action call) {
  return Schedule(owner, wait, false, [call = std::move(call)](GameTaskCell) { call(); });
}

TaskHelper::GameTaskCell TaskHelper::NewRoundTask(engine::Owner owner, Mills gap, RoundAction call) {
  return Schedule(owner, gap, true, std::move(call));
}

void TaskHelper::NewTask(engine::Owner owner, Action call) {
  engine::Service<PostedActions>().Add({owner, std::move(call)});
}

TaskHelper::GameTaskCell TaskHelper::Schedule(engine::Owner owner, Mills wait, bool repeats, RoundAction call) {
  State& state = engine::Service<State>();
  const Seconds waitSeconds = wait;
  Task& task = *state.tasks.emplace_back(std::make_shared<Task>());
  task.owner = owner;
  task.dueAt = engine::RealSeconds() + waitSeconds.count();
  task.invokeGap = repeats ? waitSeconds : Seconds();
  task.repeats = repeats;
  task.uid = ++state.lastUid;
  task.call = std::move(call);
  return GameTaskCell(state.tasks.back());
}

engine::AudioSource& TaskHelper::GetAudioSource() {
  State& state = engine::Service<State>();
  auto& pool = state.sourceList;
  std::erase(pool, nullptr);
  const auto silent = std::ranges::find_if(pool, [](const auto& source) { return !source->IsPlaying(); });
  engine::AudioSource& source =
      silent != pool.end() ? **silent : *pool.emplace_back(state.Serving()->GetNode().Add<engine::AudioSource>());
  source.playOnEnable = false;
  source.SetLoop(false);
  return source;
}

void TaskHelper::SetEscapeAction(engine::Owner owner, Action action) {
  engine::Service<State>().escapeAction = {owner, std::move(action)};
}

int TaskHelper::AddDragDelta(engine::Owner owner, DragScreen listener) {
  return engine::Service<DragListeners>().Add(engine::Callback<engine::Vec2>(owner, std::move(listener)));
}

void TaskHelper::RemoveDragDelta(int listener) { engine::Service<DragListeners>().Remove(listener); }

void TaskHelper::OnCreate() { engine::Service<State>().helpers.emplace_back(this); }

void TaskHelper::Update(float) {
  State& state = engine::Service<State>();
  if (state.Serving() != this || state.lastPassFrame == engine::Time().frame) return;
  state.lastPassFrame = engine::Time().frame;
  RunPosted();
  RunDue();
  RunInputListeners();
}

void TaskHelper::RunPosted() {
  while (const auto action = engine::Service<PostedActions>().TakeOldest()) {
    if (action->owner && action->call) action->call();
  }
}

void TaskHelper::RunDue() {
  auto& tasks = engine::Service<State>().tasks;
  std::erase_if(tasks, [](const auto& task) {
    if (!task->HasEnded()) return false;
    task->call = nullptr;
    return true;
  });

  // Only a run takes time worth reading the clock for. A run may schedule more, which moves the list.
  double now = engine::RealSeconds();
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    const std::shared_ptr<Task> task = tasks[i];
    if (now < task->dueAt || task->HasEnded()) continue;
    if (!task->repeats) task->end = true;
    task->call(GameTaskCell(task));
    now = engine::RealSeconds();
    task->dueAt = now + task->invokeGap.count();
  }
}

// Both run copies, so that a listener may replace or remove itself.
void TaskHelper::RunInputListeners() {
  const engine::Input& input = engine::TheInput();
  if (input.IsBackHeld()) engine::Service<State>().escapeAction();
  if (input.Touches().empty()) return;
  const engine::Vec2 delta = input.Touches().front().delta;
  for (const auto& [number, listener] : engine::Service<DragListeners>().Snapshot()) listener(delta);
}
