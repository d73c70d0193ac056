/*
 * Tests the scheduler with real threads but a clock moved by hand. The fixture schedules a task
 * that counts passes, and `Pass` advances the clock and waits on that count, so that a test can
 * then compare how often its own tasks have run. The counters are atomic because tasks change them
 * off the main thread.
 */
#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "foundation/schudler_sys.h"
#include "foundation/task_helper.h"
#include "support/engine_test.h"

namespace {

class SchedulerTest : public test::EngineTest {
 protected:
  SchedulerTest() {
    scheduler.NewTask(0, [this] { return ++passes; });
  }

  // Shuts down while the counters that the tasks use still exist.
  ~SchedulerTest() override { Shutdown(); }

  // Moves the clock, and waits until a whole pass has seen the new time.
  void Pass(int mills) {
    clock->Advance(mills / 1000.0);
    const int before = passes;
    // The first new count may belong to a pass that began before the clock moved. The second is
    // from a pass begun after it, and the third shows that this pass is over.
    ASSERT_TRUE(AwaitThreads([&] { return passes >= before + 3; }));
  }

  SchudlerSys& scheduler = SchudlerSys::GetInstance();
  std::atomic<int> passes = 0;
  std::atomic<int> once = 0;
  std::atomic<int> rounds = 0;
};

TEST_F(SchedulerTest, RunsTasksWhenTheyAreDueUntilTheyAnswerFalse) {
  scheduler.NewTask(100, [this] { return ++once < 0; });
  scheduler.NewRoundTask(100, [this] { return ++rounds < 3; });
  // The plain task runs at 100 ms, the round task only past it, at 101. A jump of 1000 ms gives
  // one round, not ten, and the third round answers false and is the last.
  const struct {
    int mills, once, rounds;
  } steps[] = {{99, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1000, 1, 2}, {101, 1, 3}, {1000, 1, 3}};
  for (const auto& step : steps) {
    Pass(step.mills);
    EXPECT_EQ(once, step.once);
    EXPECT_EQ(rounds, step.rounds);
  }
}

TEST_F(SchedulerTest, DropsATaskThatThrowsAndGoesOn) {
  scheduler.NewTask(0, []() -> bool { throw std::runtime_error("broken"); });
  scheduler.NewTask(0, nullptr);
  scheduler.NewTask(0, [this] { return ++once < 0; });
  Pass(0);
  EXPECT_EQ(once, 1);
  EXPECT_THAT(log.TakeExceptions(), testing::ElementsAre("broken", testing::_));
}

TEST_F(SchedulerTest, RunsNothingAfterAbort) {
  scheduler.NewTask(0, [this] {
    scheduler.Abort();
    return ++once > 0;
  });
  scheduler.NewTask(0, [this] { return ++rounds > 0; });
  ASSERT_TRUE(AwaitThreads([this] { return once > 0; }));
  scheduler.Abort();
  Shutdown();
  EXPECT_EQ(once, 1);
  EXPECT_EQ(rounds, 0);
}

TEST_F(SchedulerTest, WorkFromManyThreadsReachesTheMainThreadByPosting) {
  constexpr int kThreads = 4;
  constexpr int kTasksEach = 200;
  engine::Node::Create("Timers").Add<TaskHelper>();
  const engine::Owner owner = engine::Forever();
  int arrived = 0;  // The main thread's own.
  const auto post = [&] {
    // Answers false, so the scheduler runs it once for each time it is added.
    TaskHelper::NewTask(owner, [&] { ++arrived; });
    return false;
  };
  std::vector<std::jthread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&] {
      for (int task = 0; task < kTasksEach; ++task) {
        post();
        SchudlerSys::GetInstance().NewTask(0, post);
      }
    });
  }
  // Each step posts once directly and once through the scheduler: 2 * 4 * 200 = 1600.
  EXPECT_TRUE(AwaitThreads([&] { return arrived == 2 * kThreads * kTasksEach; }));

  // The game may end while a task is still posting.
  scheduler.NewTask(0, [&] { return !post(); });
  Pass(0);
  threads.clear();
  // The last task answers true and goes on posting, so it must end before the locals it refers to.
  Shutdown();
}

}  // namespace
