#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

#include "engine/core/coroutine.h"

// Queues that run jobs one after another as one task, and report their progress after each. TA is what a job works on
// and TR its result. A queue must outlive its run.
namespace ScriptBridge {

// The progress of a run. Every report gets the same record.
struct LoadingItem {
  int Index = 0;               // The items finished before the one that is reported.
  int Length = 0;              // The items queued when the run started.
  std::int64_t Rate = 0;       // The weight of the item that is reported.
  std::int64_t TotalRate = 0;  // The weights of the items queued when the run started.
};

// Gives the task that does one job. Of the results that it reports, the last counts.
template <class TA, class TR>
using OnHandle = std::function<engine::Coroutine(TA value, std::function<void(TR)> onResult)>;

// What the two queues share.
template <class TA, class TR>
class ILoading {
 public:
  using UpdateCallback = std::function<void(const TA& value, const TR& result, const LoadingItem& progress)>;
  using CompleteCallback = std::function<void()>;
  using CancelCallback = std::function<void(std::int64_t droppedItems)>;
  using Weight = std::function<std::int64_t()>;

  virtual ~ILoading() = default;

  // The callbacks, to read and to set; each may be empty. A run during which items came or went does not complete.
  virtual UpdateCallback& OnUpdate() = 0;
  virtual CompleteCallback& OnComplete() = 0;
  virtual CancelCallback& OnCancel() = 0;

  // Neither queue needs starting: the run is the task that Handle gives, for the caller to start or to await.
  virtual void Start() = 0;
  virtual engine::Coroutine Handle() = 0;

  // Drops the waiting items and the callbacks. The job in hand is finished, but not reported.
  virtual void Cancel() = 0;
};

// A queue in which every item brings its own handler.
template <class TA, class TR>
class CustomLoading final : public ILoading<TA, TR> {
 public:
  using Base = ILoading<TA, TR>;

  // An item without a handler takes one frame.
  void AddItem(TA value, OnHandle<TA, TR> handler, typename Base::Weight counter) {
    _queue.push_back({std::move(value), std::move(handler), std::move(counter)});
  }

  typename Base::UpdateCallback& OnUpdate() override { return _onUpdate; }
  typename Base::CompleteCallback& OnComplete() override { return _onComplete; }
  typename Base::CancelCallback& OnCancel() override { return _onCancel; }

  void Start() override {}

  engine::Coroutine Handle() override {
    LoadingItem progress{.Length = static_cast<int>(_queue.size())};
    for (const QueueItem& item : _queue) progress.TotalRate += item.Weigh();

    for (; !_queue.empty(); ++progress.Index) {
      const QueueItem item = std::move(_queue.front());
      _queue.pop_front();
      TR result{};
      if (item.OnHandle) {
        engine::Coroutine job = item.OnHandle(item.value, [&result](TR reported) { result = std::move(reported); });
        co_await job;
      } else {
        co_await engine::NextFrame();
      }
      progress.Rate = item.Weigh();
      Call(_onUpdate, item.value, result, progress);
    }
    if (progress.Index == progress.Length) Call(_onComplete);
  }

  void Cancel() override {
    _onComplete = nullptr;
    _onUpdate = nullptr;
    Call(_onCancel, std::ssize(_queue));
    _queue.clear();
    _onCancel = nullptr;
  }

 private:
  struct QueueItem {
    std::int64_t Weigh() const { return Counter ? Counter() : 0; }

    TA value;
    ScriptBridge::OnHandle<TA, TR> OnHandle;
    typename Base::Weight Counter;
  };

  // On a copy, since a callback may cancel the queue and with it itself.
  static void Call(auto callback, const auto&... arguments) {
    if (callback) callback(arguments...);
  }

  typename Base::UpdateCallback _onUpdate;
  typename Base::CompleteCallback _onComplete;
  typename Base::CancelCallback _onCancel;
  std::deque<QueueItem> _queue;
};

// A queue in which one handler serves all items.
template <class TA, class TR>
class FixedLoading final : public ILoading<TA, TR> {
 public:
  using Base = ILoading<TA, TR>;

  // The item keeps the handler that is set now.
  void AddItem(TA value, typename Base::Weight counter) {
    _customLoading.AddItem(std::move(value), OnHandle, std::move(counter));
  }

  typename Base::UpdateCallback& OnUpdate() override { return _customLoading.OnUpdate(); }
  typename Base::CompleteCallback& OnComplete() override { return _customLoading.OnComplete(); }
  typename Base::CancelCallback& OnCancel() override { return _customLoading.OnCancel(); }

  void Start() override { _customLoading.Start(); }
  engine::Coroutine Handle() override { return _customLoading.Handle(); }
  void Cancel() override { _customLoading.Cancel(); }

  ScriptBridge::OnHandle<TA, TR> OnHandle;

 private:
  CustomLoading<TA, TR> _customLoading;
};

}  // namespace ScriptBridge
