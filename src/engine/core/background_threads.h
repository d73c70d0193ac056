#pragma once

#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace engine {

// The threads that run game code beside the main one. The engine stops and joins them before it takes anything apart,
// so they may use any service for as long as they run.
class BackgroundThreads {
 public:
  // The work must return soon after its token is stopped; the result stops it early. After StopAll nothing starts.
  std::stop_source Start(std::function<void(std::stop_token)> work);

  void StopAll();

 private:
  std::mutex _mutex;
  std::vector<std::jthread> _threads;
  bool _stopped = false;
};

}  // namespace engine
