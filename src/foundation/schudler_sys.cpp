/*
 * Runs scheduled jobs on a background thread that the constructor starts. Each pass takes the
 * whole list under the lock, runs what is due without it, then puts back the cells that stay. Jobs
 * can therefore schedule more tasks while they run.
 */
#include "foundation/schudler_sys.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <thread>
#include <utility>

#include "engine/core/background_threads.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "foundation/utils/time.h"

namespace {

constexpr std::chrono::milliseconds kPassGap{10};

}  // namespace

SchudlerSys& SchudlerSys::GetInstance() { return engine::Service<SchudlerSys>(); }

SchudlerSys::SchudlerSys()
    : _stop(engine::Service<engine::BackgroundThreads>().Start(std::bind_front(&SchudlerSys::Run, this))) {}

void SchudlerSys::NewTask(std::int64_t delayMills, Job f) {
  Add({delayMills, false, UtilsExtend::CurTimeOfMills(), std::move(f)});
}

void SchudlerSys::NewRoundTask(std::int64_t gapMills, Job f) {
  Add({gapMills, true, UtilsExtend::CurTimeOfMills(), std::move(f)});
}

bool SchudlerSys::TaskCell::RunIfDue(std::int64_t now) {
  const std::int64_t waited = now - lastTime;
  // With a wait of 100, a one-shot is due at 100 ms but a repeating task only at 101.
  if (loop ? waited <= waitMills : waited < waitMills) return true;
  // Set before the run, so the job's own duration counts towards the next gap.
  if (loop) lastTime = now;
  // Stays false if the action throws, which drops the task.
  bool stays = false;
  engine::RunGuarded([&] { stays = action(); });
  return stays;
}

void SchudlerSys::Add(TaskCell cell) {
  const std::lock_guard lock(_mutex);
  _taskList.push_back(std::move(cell));
}

void SchudlerSys::Run(std::stop_token stop) {
  while (!stop.stop_requested()) {
    std::this_thread::sleep_for(kPassGap);
    RunPass(stop);
  }
}

void SchudlerSys::RunPass(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  // Holding the lock during the jobs would deadlock one that calls NewTask, as the mutex isn't
  // recursive.
  std::vector<TaskCell> cells = std::exchange(_taskList, {});
  lock.unlock();

  const std::int64_t now = UtilsExtend::CurTimeOfMills();
  std::vector<TaskCell> kept;
  for (TaskCell& cell : cells) {
    if (stop.stop_requested() || cell.RunIfDue(now)) kept.push_back(std::move(cell));
  }
  cells.clear();  // Outside the lock, since a task's captures may schedule as they go.

  lock.lock();
  // Survivors go behind the tasks that were added during the pass.
  std::ranges::move(kept, std::back_inserter(_taskList));
}
