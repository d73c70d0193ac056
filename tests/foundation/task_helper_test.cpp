/*
 * Tests a component that runs posted, delayed and repeating callbacks in one pass per frame and
 * also serves audio sources, the back key and drag listeners. Its static functions reach whichever
 * helper is serving at the time. Tasks are tied to an owner and answer through cell handles.
 * Callbacks add marks to a string, so most tests compare what one frame ran and in what order.
 */
#include "foundation/task_helper.h"

#include <thread>

#include "engine/input/input.h"
#include "support/engine_test.h"

namespace {

using namespace std::chrono_literals;

// A wait needs its unit.
static_assert(!std::is_convertible_v<float, TaskHelper::Mills> && !std::is_convertible_v<float, TaskHelper::Seconds>);

class TaskHelperTest : public test::EngineTest {
 protected:
  // The callback accepts arguments of any kind, so one mark serves plain tasks, repeating tasks
  // that receive their cell, and the back key.
  auto Note(char mark) {
    return [this, mark](auto...) { runs += mark; };
  }

  // The runs of one frame, after so much time.
  std::string Pass(double seconds = 0) {
    // The clock moves before the frame, so tasks that fall due in this span run now. Taking the
    // string empties it for the next call, but marks from frames run outside Pass are included.
    clock->Advance(seconds);
    RunFrames();
    return std::exchange(runs, "");
  }

  TaskHelper& helper = engine::Node::Create("Timers").Add<TaskHelper>();
  // Members are initialised in order of declaration, so this has to follow helper.
  engine::Owner owner = helper;
  std::string runs;
};

TEST_F(TaskHelperTest, RunsPostedActionsFirstAndDueTasksInTheOrderOfScheduling) {
  EXPECT_EQ(TaskHelper::NewTask(owner, 900ms, Note('a')).Uid(), 1);
  EXPECT_EQ(TaskHelper::NewRoundTask(owner, 0ms, Note('r')).Uid(), 2);
  // A negative delay is due at once. The task it schedules waits for the next pass, although its
  // delay is zero.
  TaskHelper::NewTask(owner, -5ms, [this] { TaskHelper::NewTask(owner, 0ms, Note('n')); });
  TaskHelper::NewTask(owner, 100ms, Note('b'));
  TaskHelper::NewTask(owner, 2000ms, Note('z'));
  std::thread([this] {
    TaskHelper::NewTask(owner, [this] { TaskHelper::NewTask(owner, Note('q')); });
    // An empty action is accepted and skipped.
    TaskHelper::NewTask(owner, nullptr);
    TaskHelper::NewTask(owner, Note('p'));
  }).join();

  // The nested post q still joins this pass, behind p. Among timed tasks the order of scheduling
  // counts and not the due time: a (900 ms) runs before b (100 ms).
  EXPECT_EQ(Pass(1), "pqarb");
  EXPECT_EQ(Pass(), "rn");
  EXPECT_EQ(Pass(1), "rz");
}

TEST_F(TaskHelperTest, ARepeatingTaskDoesNotCatchUpAndTakesANewGapFromItsRun) {
  TaskHelper::Seconds nextGap = 1s;
  TaskHelper::NewRoundTask(owner, 1000ms, [&](TaskHelper::GameTaskCell cell) {
    runs += 'r';
    cell.SetInvokeGap(nextGap);
  });
  // No pass runs while the helper is disabled. The 3.5 seconds hold three gaps, yet a single run
  // follows.
  helper.SetEnabled(false);
  EXPECT_EQ(Pass(3.5), "");
  helper.SetEnabled(true);
  EXPECT_EQ(Pass(), "r");
  EXPECT_EQ(Pass(0.9), "");
  // The callback sees this at its next run, which is still a full second after the last one; the
  // shorter gap counts from there.
  nextGap = 250ms;
  EXPECT_EQ(Pass(0.1), "r");
  EXPECT_EQ(Pass(0.25), "r");
}

TEST_F(TaskHelperTest, TasksEndByCancellingOrWithTheirOwnerEvenDuringAPass) {
  engine::Node& mortal = engine::Node::Create("Mortal");
  TaskHelper::GameTaskCell later;
  // Cancelling a handle that was never given a task does nothing.
  later.Cancel();
  // All of these tasks are due in the same pass. The first one cancels itself and the next, and
  // destroys the third's owner, so the pass must look again before each run.
  const auto first = TaskHelper::NewRoundTask(owner, 0ms, [&](TaskHelper::GameTaskCell self) {
    self.Cancel();
    later.Cancel();
    mortal.DestroyNow();
    runs += 'a';
  });
  later = TaskHelper::NewTask(owner, 0ms, Note('x'));
  const auto orphan = TaskHelper::NewRoundTask(mortal, 0ms, Note('y'));
  // A task whose owner is empty never runs.
  TaskHelper::NewTask(engine::Owner(), Note('z'));
  EXPECT_EQ(Pass(), "a");
  EXPECT_FALSE(first.IsScheduled() || later.IsScheduled() || orphan.IsScheduled());

  // Old handles must not reach a task that takes their place.
  TaskHelper::NewTask(owner, 0ms, Note('b'));
  for (const auto& cell : {first, later, orphan}) cell.Cancel();
  EXPECT_EQ(Pass(), "b");
}

TEST_F(TaskHelperTest, AHandleKeepsItsNumbersOnceItsTaskHasEnded) {
  engine::Node& mortal = engine::Node::Create("Mortal");
  TaskHelper::GameTaskCell once;
  // The handle is captured by reference, since it is assigned only after the callback has been
  // made. By the time of the pass it holds number 1.
  once = TaskHelper::NewTask(owner, 0ms, [&] { runs += std::to_string(once.Uid()); });
  const auto round = TaskHelper::NewRoundTask(owner, 500ms, [](TaskHelper::GameTaskCell self) { self.Cancel(); });
  const auto orphan = TaskHelper::NewRoundTask(mortal, 250ms, Note('x'));
  mortal.DestroyNow();
  EXPECT_EQ(Pass(1), "1");
  EXPECT_FALSE(once.IsScheduled() || round.IsScheduled() || orphan.IsScheduled());
  EXPECT_EQ(std::vector({once.Uid(), round.Uid(), orphan.Uid()}), std::vector<std::int64_t>({1, 2, 3}));
  EXPECT_EQ(std::vector({once.InvokeGap(), round.InvokeGap(), orphan.InvokeGap()}),
            std::vector<TaskHelper::Seconds>({0s, 500ms, 250ms}));
  EXPECT_EQ(TaskHelper::GameTaskCell().Uid(), 0);
}

TEST_F(TaskHelperTest, OnlyTheFirstHelperServesAndTheNextTakesOverWhenItGoes) {
  engine::Node& spare = engine::Node::Create("Spare");
  spare.Add<TaskHelper>();
  // Forever as owner keeps the task and the back action alive when the first helper's node is
  // destroyed below.
  TaskHelper::NewRoundTask(engine::Forever(), 0ms, Note('r'));
  TaskHelper::SetEscapeAction(engine::Forever(), Note('b'));
  engine::TheInput().Push(engine::KeyInput{engine::Key::Back, true});
  // Two helpers exist but there is one mark of each kind, and the back key acts after the tasks.
  EXPECT_EQ(Pass(), "rb");
  EXPECT_EQ(TaskHelper::GetAudioSource().GetNode().name, "Timers");

  helper.GetNode().DestroyNow();
  EXPECT_EQ(Pass(), "rb");
  EXPECT_EQ(&TaskHelper::GetAudioSource().GetNode(), &spare);
}

TEST_F(TaskHelperTest, AFrameHasOnePassWhenTheServingHelperGoesDuringIt) {
  // The spare comes later in the frame, after the first is gone.
  engine::Node::Create("Spare").Add<TaskHelper>();
  engine::Node& timers = helper.GetNode();
  bool destroyTimers = true;
  TaskHelper::NewRoundTask(engine::Forever(), 0ms, [&](auto) {
    runs += 'r';
    // The exchange lets just the first run destroy the node; the reference is not valid
    // afterwards.
    if (std::exchange(destroyTimers, false)) timers.DestroyNow();
  });
  TaskHelper::SetEscapeAction(engine::Forever(), Note('b'));
  engine::TheInput().Push(engine::KeyInput{engine::Key::Back, true});
  // The back action still runs in this pass although its helper is gone, and the spare must not
  // add a second "rb" in the same frame.
  EXPECT_EQ(Pass(), "rb");
  EXPECT_EQ(Pass(), "rb");
}

TEST_F(TaskHelperTest, AThrowEndsThePassAndOnlyARepeatingTaskRunsAgain) {
  int throwsLeft = 2;
  TaskHelper::NewTask(owner, 0ms, [] { throw std::runtime_error("once"); });
  TaskHelper::NewRoundTask(owner, 1000ms, [&](auto) {
    runs += 'r';
    if (throwsLeft-- > 0) throw std::runtime_error("again");
  });
  TaskHelper::NewTask(owner, 0ms, Note('a'));
  // Only the pass that expects nothing advances the clock. It ends at the first throw, before the
  // repeating task is reached. That task then throws twice and stays due, so it runs again without
  // more time, and "a" is reached in the fourth pass.
  for (const char* expected : {"", "r", "r", "ra"}) EXPECT_EQ(Pass(expected[0] ? 0 : 1), expected);
  EXPECT_EQ(log.TakeExceptions().size(), 3u);
}

TEST_F(TaskHelperTest, TheAudioPoolGrowsOnlyWhileEverySourceIsPlaying) {
  engine::AudioClip clip("hit");
  clip.seconds = 1;
  engine::AudioSource& first = TaskHelper::GetAudioSource();
  first.clip = clip;
  first.Play();
  EXPECT_NE(&TaskHelper::GetAudioSource(), &first);
  // After one second the clip is over, so the first source is free and is handed out again.
  Pass(1);
  EXPECT_EQ(&TaskHelper::GetAudioSource(), &first);
}

TEST_F(TaskHelperTest, TheBackKeyActsInEveryFrameThatItIsHeld) {
  TaskHelper::SetEscapeAction(owner, Note('b'));
  EXPECT_EQ(Pass(), "");
  engine::TheInput().Push(engine::KeyInput{engine::Key::Back, true});
  // The key was pushed once and never released. These two frames and the one in Pass give the
  // three marks.
  RunFrames(2);
  EXPECT_EQ(Pass(), "bbb");
  TaskHelper::SetEscapeAction(owner, nullptr);
  EXPECT_EQ(Pass(), "");
}

TEST_F(TaskHelperTest, DragListenersHearTheFirstFingerWhileItIsDown) {
  using enum engine::PointerInput::Action;
  std::vector<float> moves;
  const int listener = TaskHelper::AddDragDelta(owner, [&](engine::Vec2 delta) { moves.push_back(delta.x); });
  // One frame follows each input. The move before a press is not heard. Finger 1 then gives 0 on
  // its press, 30 on its move, 0 while finger 2 goes down and 0 on its release; finger 2 is not
  // heard when it is left alone.
  const engine::PointerInput inputs[] = {{Move, {5, 0}},     {Press, {10, 0}, 1},   {Move, {40, 0}, 1},
                                         {Press, {0, 0}, 2}, {Release, {40, 0}, 1}, {Release, {0, 0}, 2}};
  for (const engine::PointerInput& input : inputs) {
    engine::TheInput().Push(input);
    RunFrames();
  }
  TaskHelper::RemoveDragDelta(listener);
  engine::TheInput().Push(inputs[1]);
  RunFrames();
  EXPECT_EQ(moves, (std::vector<float>{0, 30, 0, 0}));
}

}  // namespace
