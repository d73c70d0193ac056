/*
 * Starts threads and stops them all together; one mutex guards both the list and the stopped flag,
 * so no thread can join the list once StopAll has emptied it.
 */
#include "engine/core/background_threads.h"

#include <utility>

namespace engine {

std::stop_source BackgroundThreads::Start(std::function<void(std::stop_token)> work) {
  const std::lock_guard lock(_mutex);
  if (_stopped) return std::stop_source(std::nostopstate);
  return _threads.emplace_back(std::move(work)).get_stop_source();
}

void BackgroundThreads::StopAll() {
  // Being declared before the lock, it is destroyed after it. A thread that is just calling Start
  // can thus still get the mutex and finish, where joining under the lock would hang.
  std::vector<std::jthread> threads;  // Joined after the lock is released.
  const std::lock_guard lock(_mutex);
  _stopped = true;
  threads.swap(_threads);
  for (std::jthread& thread : threads) thread.request_stop();
}

}  // namespace engine
