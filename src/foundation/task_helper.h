#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <ratio>

#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

// The scheduler of the main thread: one-shot and repeating tasks on real time, and the queue through which any thread
// hands work over. It knows neither pause nor time scale.
//
// Tasks may be scheduled at any time, but run only while the TaskHelper that serves is live in the scene. Each frame it
// runs what was posted, then what is due, in the order of scheduling. A task is dropped with its owner. One that throws
// ends the frame's pass, and the rest waits for the next.
//
// However many helpers are added, one serves: the oldest that is still there, which alone runs the passes and holds the
// pool of sounds. Any other does nothing, until those before it are destroyed. A frame has one pass at most, even when
// the helper that serves goes during it.
class TaskHelper final : public engine::Component {
 private:
  struct Task;
  struct State;

 public:
  // Waits and gaps are given in milliseconds, as the tables and scripts count them, and a handle tells its gap in
  // seconds. Both are floats. Any duration converts to either, and a bare number to neither.
  using Mills = std::chrono::duration<float, std::milli>;
  using Seconds = std::chrono::duration<float>;

  // The handle of a scheduled task. It may be copied and kept for any time, and keeps the task's numbers once the task
  // has ended, when cancelling does nothing more. An empty handle reads 0.
  class GameTaskCell {
   public:
    GameTaskCell() = default;

    void Cancel() const;

    // False once it was cancelled, has had its one run, or has lost its owner.
    bool IsScheduled() const;

    // Tasks count from 1, and no number is used twice.
    std::int64_t Uid() const;

    // The time between the runs of a repeating task. A new gap applies from the end of its next run.
    Seconds InvokeGap() const;
    void SetInvokeGap(Seconds gap) const;

   private:
    friend class TaskHelper;

    explicit GameTaskCell(std::shared_ptr<Task> task) : _task(std::move(task)) {}

    std::shared_ptr<Task> _task;
  };

  using Action = std::function<void()>;
  using RoundAction = std::function<void(GameTaskCell)>;

  // Runs the call once, after the wait. Scheduled during a pass, it is first looked at in the next.
  static GameTaskCell NewTask(engine::Owner owner, Mills wait, Action call);

  // Runs the call again and again, each time one gap after the end of its last run and at most once a frame.
  static GameTaskCell NewRoundTask(engine::Owner owner, Mills gap, RoundAction call);

  // Runs the call at the start of the next pass. This is the one way to schedule from another thread, with an owner
  // that was taken on the main thread.
  static void NewTask(engine::Owner owner, Action call);

  // A silent source for one sound effect, from a pool on the TaskHelper's node that grows when all are playing. The
  // caller sets clip and volume, and plays it.
  static engine::AudioSource& GetAudioSource();

  // Runs in every frame during which the back key is held. An empty action takes it away.
  static void SetEscapeAction(engine::Owner owner, Action action);

  // Listeners for the first finger's movement since the last frame, called in every frame with a touch. Any thread may
  // add one, and remove it by the number that adding gave.
  using DragScreen = std::function<void(engine::Vec2)>;
  static int AddDragDelta(engine::Owner owner, DragScreen listener);
  static void RemoveDragDelta(int listener);

 private:
  void OnCreate() override;
  void Update(float seconds) override;

  static GameTaskCell Schedule(engine::Owner owner, Mills wait, bool repeats, RoundAction call);
  static void RunPosted();
  static void RunDue();
  static void RunInputListeners();
};
