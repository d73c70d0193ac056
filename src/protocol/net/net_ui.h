#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"

// What the network clients need of the game's interface, reached as engine::Service<NetUi>(). The UI manager provides
// it before the first request.
class NetUi {
 public:
  using EndMask = std::function<void()>;

  virtual ~NetUi() = default;

  // What requests and their retries run on, and end with.
  virtual engine::Owner TaskOwner() = 0;

  // Opens a loading mask that closes by itself after so many seconds. The result closes it sooner, and is safe to call
  // at any time.
  virtual EndMask Loading(const std::string& tips, float endSeconds) = 0;

  // A red floating message, and a box with a single button.
  virtual void Fly(const std::string& line) = 0;
  virtual void Alert(const std::string& line) = 0;
};
