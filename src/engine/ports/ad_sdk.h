#pragma once

#include <functional>
#include <string>

namespace engine {

// The port of the advertising SDK's rewarded videos, of which it holds one at a time. It is called on the main thread,
// and answers on any. The SDK itself is set up and started through its Java class.
class AdSdk {
 public:
  struct Callbacks {
    std::function<void()> cached;    // A video has loaded.
    std::function<void()> verified;  // The viewer has earned the reward.
    std::function<void()> closed;    // The video has left the screen, with a reward or without.
    std::function<void(const std::string&)> error;
  };

  virtual ~AdSdk() = default;

  virtual void SetCallbacks(Callbacks callbacks) = 0;

  // Showing the video uses it up.
  virtual void Load(const std::string& unitId) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

}  // namespace engine
