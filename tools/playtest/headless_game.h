#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/options.h"
#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "platform/display/picture.h"
#include "platform/storage/temp_folder.h"

namespace playtest {

// The game did not do what was expected of it.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How a headless game starts.
struct Setup {
  app::Options game;  // Without a data folder, it gets a temporary one.
  std::uint64_t seed = 1;
  std::optional<std::string> save;  // The stored form of a save to start from.
  glm::ivec2 size{1280, 720};       // Of the window that it would have.

  // How long a tap on a node, or the first touch of the stick, looks at its spot before it touches. Without it, just
  // until the spot has settled. With it, always so long, so that each touch comes on a frame that the rules of settling
  // have no say in; a spot that has not settled by then fails.
  std::optional<double> lookSeconds;

  // Runs once the services are there and before the first scene, to replace or to prepare one of them.
  std::function<void()> beforeFirstScene;
};

// The real game without a window, on a virtual clock, and the hands to play it with: everything goes through the same
// input events and hit test as a player's mouse. The clock stands still while a request is in flight.
//
// A path is the end of an active node's path, such as "WelcomePage/Start". What cannot be done throws Failure.
class HeadlessGame {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  explicit HeadlessGame(Setup setup);

  // Time. Once the game has quit, it passes without effect.
  void RunFrame();
  void Wait(double seconds);
  bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 60);
  engine::Node& Until(std::string_view path);
  engine::VirtualClock& Clock() const { return *_clock; }

  // Looking. A node is shown when it is active and neither a disabled canvas nor a clear group hides it.
  engine::Node* FindShown(std::string_view path) const;
  engine::Node& GetShown(std::string_view path) const;
  std::string Read(std::string_view path) const;
  platform::Picture Capture() const;
  void Shot(const std::string& file) const { Capture().SavePng(file); }

  // The mouse, in screen positions. A tap on a node first lets what it would hit settle, as a person looks before
  // tapping (see Setup::lookSeconds); a tap at a position does not wait. A tap lasts until a button's press animation
  // has played.
  void Tap(std::string_view path);
  void Tap(const engine::Node& node);
  void TapAt(engine::Vec2 position);
  void Drag(engine::Vec2 from, engine::Vec2 to, double seconds);
  static engine::Vec2 CenterOf(const engine::Node& node);

  // A finger on the stick. It stays there, also during taps, until it is lifted. Both act in the next frame, once a
  // stick that has just come into view has settled.
  void HoldStick(engine::Vec2 direction);
  void ReleaseStick();

  void Type(std::string text);

  // The save's stored form: as it is in memory, or as the game left it when it quit.
  std::string StoredSave() const;

  // Quits as closing the window does.
  void Quit();
  bool HasQuit() const { return !_engine; }

  // Quits at once, as the program does at its end. A last save that fails throws Failure, as with Quit.
  void Stop();

 private:
  void RequireRunning() const;
  void AwaitSettled(engine::Vec2 position);

  std::optional<platform::TempFolder> _ownFolder;
  app::Options _options;
  std::optional<double> _lookSeconds;
  engine::VirtualClock* _clock = nullptr;
  std::unique_ptr<engine::Engine> _engine;
  engine::Ref<engine::Node> _heldStick;
  engine::Vec2 _finger{0, 0};
};

}  // namespace playtest
