#pragma once

#include <functional>
#include <string>

namespace engine {

// The port of the advertising SDK, which holds one rewarded video at a time. It is called on the main thread, and
// answers on any.
class AdSdk {
 public:
  struct Callbacks {
    std::function<void()> cached;    // A video has loaded.
    std::function<void()> verified;  // The viewer has earned the reward.
    std::function<void(const std::string&)> error;
  };

  virtual ~AdSdk() = default;

  // The settings come before Initialize.
  virtual void SetAppId(const std::string& id) = 0;
  virtual void SetAppName(const std::string& name) = 0;
  virtual void SetCallbacks(Callbacks callbacks) = 0;
  virtual void Initialize() = 0;

  // Showing the video uses it up.
  virtual void Load(const std::string& unitId) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

}  // namespace engine
