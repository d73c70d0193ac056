#pragma once

#include <memory>
#include <optional>

#include "engine/core/coroutine.h"
#include "hotupdate/script/runtime/delegates.h"

// Work that takes more than one call, between the host and scripts.
namespace ScriptBridge {

// Holds a task back for as long as its flag is set. The flag is read once a frame.
struct WaitCondition {
  virtual ~WaitCondition() = default;
  virtual bool KeepWaiting() = 0;
};

struct IAsyncStateMachine {
  virtual ~IAsyncStateMachine() = default;
  virtual void MoveNext() = 0;
  virtual void SetStateMachine(std::shared_ptr<IAsyncStateMachine> stateMachine) = 0;
};

// The outcome of an operation that may not have ended yet. A task can wait for it.
struct AsyncResult {
  bool isCompleted = false;
  int count = 0;  // Of the bytes that were read.
  Value state;    // Whatever the caller passed along.
};
using AsyncCallback = Delegate<struct AsyncCallbackTag, void(std::shared_ptr<AsyncResult>)>;

// Asks an operation to stop. Its copies are one.
class CancellationToken {
 public:
  void Cancel() const { *_cancelled = true; }
  bool IsCancellationRequested() const { return *_cancelled; }

 private:
  std::shared_ptr<bool> _cancelled = std::make_shared<bool>(false);
};

// What an event carries that has nothing to tell.
struct EventArgs {};

// A task of the host in a script's hands. It runs once, when it is started or waited for.
struct HostTask {
  std::optional<engine::Coroutine> task;
};

// Waits for what a script has yielded:
//
//   nil                       the next frame
//   a number                  so many seconds of game time
//   a function, an iterator   its end; it runs as a coroutine, and whatever it yields is waited for in turn
//   a WaitCondition, an AsyncResult, a SceneLoad, a task of the host, or the result of EndOfFrame()
//
// It ends early when the script's domain is gone.
engine::Coroutine WaitFor(Value awaited);

template <>
struct Convert<engine::Coroutine> {
  static engine::Coroutine From(const Value& value) { return WaitFor(value); }
  static Value To(engine::Coroutine task) { return ToValue(HostTask{std::move(task)}); }
};

}  // namespace ScriptBridge
