#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/sprite_renderer.h"
#include "engine/ui/image.h"
#include "shell/resources/resources_loader.h"

// What an animator does when it shows a certain frame.
struct EventFrame {
  static EventFrame Get(engine::Owner owner, std::function<void()> action, bool del);

  // Runs the action and tells whether the event is spent. One without an action or an owner is.
  bool Invoke() const;

  engine::Owner owner;
  std::function<void()> a;
  bool invokeDel = false;
};

// Plays sprites as a flip-book on its node's Image or, on a node without a rectangle, its SpriteRenderer. It shows at
// most one new frame per frame of the game and never skips one. Off screen it stands still unless an event is waiting.
//
// Template fields: "path", an atlas or a folder of sprites that loops twice a second from the start, and "loop".
class SrcAnimator final : public engine::Component {
 public:
  using Action = std::function<void()>;

  // Starts a sequence at its first frame and drops all events. The speed is in frames a second; 0 plays the sequence in
  // one second. Without frames the animation stops on the sprite that it shows.
  SrcAnimator& SetClips(SpriteList frames, int speed, bool loop);
  SrcAnimator& SetSpeed(float framesPerSecond);
  SrcAnimator& Loop(bool loop);
  int ClipsCount() const { return _clips ? static_cast<int>(_clips->size()) : 0; }

  // Read only by InitState, which chooses the target once: at creation, or at the first SetClips.
  SrcAnimator& SetPath(std::string path);
  void InitState();

  // Events, to be set after SetClips. One with `endDel` runs once, another each time its frame is shown. A frame has
  // one event: an earlier one runs as it is replaced. Without enough frames the action runs at once.
  SrcAnimator& OnEvent(engine::Owner owner, int frame, Action action, bool endDel);
  SrcAnimator& OnComplete(engine::Owner owner, Action action, bool endDel);
  SrcAnimator& OnHalf(engine::Owner owner, Action action, bool endDel);

  // Sets the node's scale, and gives an image the size of its sprite.
  SrcAnimator& setNativeSize(float rate) { return setNativeSize(engine::Vec3(rate)); }
  SrcAnimator& setNativeSize(engine::Vec3 scale);

  void Expose(engine::Fields& fields) override;
  void OnVisible() override;
  void OnInvisible() override;

 private:
  struct KeyFrame {
    int index;
    EventFrame event;
  };

  void OnCreate() override { InitState(); }
  void OnEnable() override;
  void LateUpdate(float seconds) override;

  void Show(int frame) const;
  bool RunEventAt(int frame);
  bool HasEventAt(int frame) const;
  std::optional<EventFrame> TakeEventAt(int frame);
  void RunIfBusy();

  engine::Ref<engine::Image> _image;
  engine::Ref<engine::SpriteRenderer> _render;
  SpriteList _clips;
  std::vector<KeyFrame> _keyFramePool;
  std::string _path;
  double _lastTime = 0;         // Seconds since the scene was loaded, at the last change of frame.
  float _speedTime = 0;         // Seconds between frames.
  int _curFrame = 0;            // The next to show.
  std::uint32_t _sequence = 0;  // Counts the calls of SetClips.
  bool _loop = true;
  bool _inited = false;
  bool _visible = false;
  bool _atEnd = false;  // The last frame of a sequence that does not loop has been shown.
};

// Keeps a looping animation jumping to random places on the screen, at a new speed each time.
class FadeShow final : public engine::Component {
 public:
  void SetClips(SpriteList sprites);

  engine::Ref<SrcAnimator> anima;

 private:
  void OnCreate() override;
  void Relocate();
};
