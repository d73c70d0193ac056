/*
 * Runs a FixedLoading queue frame by frame and compares its callbacks with exact text. The fixture
 * turns updates, completion and cancellation into lines of one shared list, so order is checked
 * along with content. Items go in first, each with the handler set at that moment, then Start runs
 * the queue as a coroutine.
 */
#include "hotupdate/update/loading.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace ScriptBridge {
namespace {

using testing::ElementsAre;

// Takes a frame, and reports each of the results in turn.
OnHandle<int, std::string> Reporting(std::vector<std::string> results) {
  // Captures nothing and takes its data by value: a coroutine keeps its parameters in its frame,
  // but not the closure that started it.
  const auto job = [](std::vector<std::string> reports,
                      std::function<void(std::string)> onResult) -> engine::Coroutine {
    co_await engine::NextFrame();
    for (const std::string& report : reports) onResult(report);
  };
  return [=](int, std::function<void(std::string)> onResult) { return job(results, onResult); };
}

class LoadingTest : public test::EngineTest {
 protected:
  LoadingTest() {
    queue.OnUpdate() = [this](int value, const std::string& result, const LoadingItem& at) {
      events.push_back(fmt::format("{}={} {}/{} {}/{}", value, result, at.Index, at.Length, at.Rate, at.TotalRate));
    };
    queue.OnComplete() = [this] { events.push_back("complete"); };
    queue.OnCancel() = [this](std::int64_t dropped) { events.push_back(fmt::format("dropped {}", dropped)); };
  }

  void Add(int value) {
    queue.AddItem(value, [value] { return value * 10; });
  }
  void Start() { engine::StartCoroutine(engine::Forever(), queue.Handle()); }

  FixedLoading<int, std::string> queue;
  std::vector<std::string> events;
};

TEST_F(LoadingTest, AnEmptyQueueCompletesAtOnce) {
  Start();
  EXPECT_THAT(events, ElementsAre("complete"));
}

TEST_F(LoadingTest, ReportsEachItemWithTheLastResultOfTheHandlerThatItWasAddedWith) {
  queue.OnHandle = Reporting({"first", "last"});
  Add(1);
  queue.OnHandle = Reporting({});
  Add(2);
  queue.OnHandle = nullptr;
  Add(3);
  Start();
  RunFrames(2);
  EXPECT_EQ(events.size(), 2);
  RunFrames();
  EXPECT_THAT(events, ElementsAre("1=last 0/3 10/60", "2= 1/3 20/60", "3= 2/3 30/60", "complete"));
}

TEST_F(LoadingTest, CancellingDropsWhatWaitsAndReportsNothingMore) {
  for (int value = 1; value <= 5; ++value) Add(value);
  Start();
  RunFrames();
  queue.Cancel();
  RunFrames(5);
  // Of the five items one is reported and one is in hand at the cancel, which leaves three
  // dropped. The total is 10+20+30+40+50 = 150.
  EXPECT_THAT(events, ElementsAre("1= 0/5 10/150", "dropped 3"));
}

TEST_F(LoadingTest, AnItemAddedDuringTheRunIsHandledButSpoilsTheCompletion) {
  Add(1);
  Start();
  Add(2);
  RunFrames(5);
  // Length and total stay as they were at the start, hence 1/1 and 20/10, and no "complete"
  // follows.
  EXPECT_THAT(events, ElementsAre("1= 0/1 10/10", "2= 1/1 20/10"));
}

}  // namespace
}  // namespace ScriptBridge
