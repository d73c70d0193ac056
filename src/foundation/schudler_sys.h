#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <stop_token>
#include <vector>

// Runs tasks on a thread of its own, which looks at them every 10 ms and goes by the calendar clock. There are no
// handles: a task stays scheduled for as long as it returns true, and one that throws is logged and dropped. Tasks must
// keep away from scene objects, and reach the main thread by posting to TaskHelper. Any thread may call these.
class SchudlerSys {
 public:
  using Job = std::function<bool()>;

  // The first use starts the thread.
  static SchudlerSys& GetInstance();
  SchudlerSys();

  // Due after the delay, and from then on in every pass.
  void NewTask(std::int64_t delayMills, Job f);

  // Due whenever more than the gap has passed since its last run.
  void NewRoundTask(std::int64_t gapMills, Job f);

  // Stops the thread for good, once the task that is running has returned.
  void Abort() { _stop.request_stop(); }

 private:
  struct TaskCell {
    std::int64_t waitMills = 0;
    bool loop = false;
    std::int64_t lastTime = 0;  // Unix milliseconds of its creation or, if it repeats, of its last run.
    Job action;

    // True if it stays scheduled.
    bool RunIfDue(std::int64_t now);
  };

  void Add(TaskCell cell);
  void Run(std::stop_token stop);
  void RunPass(const std::stop_token& stop);

  std::mutex _mutex;
  std::vector<TaskCell> _taskList;
  std::stop_source _stop;  // Last, because the thread starts with it.
};
