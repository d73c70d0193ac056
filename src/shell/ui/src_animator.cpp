/*
 * Steps a sprite list forward on an image or a sprite renderer and runs actions bound to frame
 * numbers. SetClips starts a sequence and clears its events, so events are added after it.
 * LateUpdate then shows the next frame, runs that frame's event and moves the index. Whatever
 * changes the frames, the events, the visibility or the end state finishes with RunIfBusy, which
 * switches the late update on or off. FadeShow builds on this with a lasting event on the last
 * frame.
 */
#include "shell/ui/src_animator.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/draw/screen.h"
#include "shell/resources/hu_resources.h"

namespace {

constexpr int kPathCyclesPerSecond = 2;

SpriteList LoadFrames(std::string_view path) {
  // An atlas at the path wins; otherwise the path is loaded as a set of separate sprites.
  if (ScriptBridge::HUResources::Load<engine::SpriteAtlas>(path)) return ResourcesLoader::LoadAtlas(path);
  return std::make_shared<SpriteList::element_type>(ResourcesLoader::LoadAll<engine::Sprite>(path, true, true));
}

void RunWithoutFrames(engine::Owner owner, const SrcAnimator::Action& action) {
  engine::LogWarning("frame img length is 0,so this event is happened now");
  if (owner && action) action();
}

int RandomFramesPerSecond() { return engine::Random::Range(3, 20); }

}  // namespace

EventFrame EventFrame::Get(engine::Owner owner, std::function<void()> action, bool del) {
  return {owner, std::move(action), del};
}

bool EventFrame::Invoke() const {
  if (!a) engine::LogError("empty");
  // An event without an action or a live owner reports itself spent, so the animator drops it
  // instead of putting it back.
  if (!a || !owner) return true;
  engine::RunGuarded(a);
  return invokeDel;
}

SrcAnimator& SrcAnimator::SetClips(SpriteList frames, int speed, bool loop) {
  InitState();
  // An empty list is stored as null, so a non-null `_clips` has at least one frame and Show(0) is
  // valid.
  _clips = frames && !frames->empty() ? std::move(frames) : nullptr;
  _keyFramePool.clear();
  _curFrame = 0;
  _atEnd = false;
  // Lets RunEventAt notice that an action has started another sequence.
  ++_sequence;
  if (_clips) {
    Show(0);
    SetSpeed(static_cast<float>(speed == 0 ? ClipsCount() : speed));
    _loop = loop;
  }
  RunIfBusy();
  return *this;
}

SrcAnimator& SrcAnimator::SetSpeed(float framesPerSecond) {
  _speedTime = 1 / framesPerSecond;
  return *this;
}

// Clearing the end state lets a finished sequence go on: it shows its last frame once more and, if
// looping, wraps to the first.
SrcAnimator& SrcAnimator::Loop(bool loop) {
  _loop = loop;
  _atEnd = false;
  RunIfBusy();
  return *this;
}

SrcAnimator& SrcAnimator::SetPath(std::string path) {
  _path = std::move(path);
  return *this;
}

void SrcAnimator::InitState() {
  // The flag is set before the rest because SetClips, called below, comes back into this method.
  if (std::exchange(_inited, true)) return;
  if (GetNode().FindRect()) {
    _image = GetNode().GetOrAdd<engine::Image>();
    _visible = true;
  } else {
    _render = GetNode().GetOrAdd<engine::SpriteRenderer>();
  }
  if (_path.empty()) return;
  const SpriteList frames = LoadFrames(_path);
  // Eight frames give 2 * 8 = 16 frames a second, so one round takes half a second. An empty list
  // gives 0, but SetClips then sets no speed and nothing is divided by it.
  SetClips(frames, kPathCyclesPerSecond * static_cast<int>(frames->size()), true);
}

SrcAnimator& SrcAnimator::OnEvent(engine::Owner owner, int frame, Action action, bool endDel) {
  if (!_clips) {
    RunWithoutFrames(owner, action);
    return *this;
  }
  // The earlier event is taken out before it runs, so it cannot be found again from inside its own
  // action.
  if (const auto earlier = TakeEventAt(frame)) earlier->Invoke();
  TakeEventAt(frame);  // That action may have put another in its place.
  _keyFramePool.push_back({frame, EventFrame::Get(owner, std::move(action), endDel)});
  RunIfBusy();
  return *this;
}

SrcAnimator& SrcAnimator::OnComplete(engine::Owner owner, Action action, bool endDel) {
  return OnEvent(owner, ClipsCount() - 1, std::move(action), endDel);
}

SrcAnimator& SrcAnimator::OnHalf(engine::Owner owner, Action action, bool endDel) {
  // Five frames put the event on index 2. With one or two frames there is no middle, and the
  // action runs at once.
  if (ClipsCount() > 2) return OnEvent(owner, ClipsCount() / 2, std::move(action), endDel);
  RunWithoutFrames(owner, action);
  return *this;
}

SrcAnimator& SrcAnimator::setNativeSize(engine::Vec3 scale) {
  if (_image) _image->SetNativeSize();
  GetNode().SetLocalScale(scale);
  return *this;
}

void SrcAnimator::Expose(engine::Fields& fields) {
  fields("path", _path);
  fields("loop", _loop);
}

void SrcAnimator::OnVisible() {
  _visible = true;
  RunIfBusy();
}

void SrcAnimator::OnInvisible() {
  _visible = false;
  RunIfBusy();
}

// A component hears nothing of its renderer while it is not live.
void SrcAnimator::OnEnable() {
  // Visibility may have changed in the meantime, so it is read afresh. An image has no renderer
  // here and keeps its value.
  if (_render) _visible = _render->IsVisible();
  RunIfBusy();
}

void SrcAnimator::LateUpdate(float) {
  const double now = engine::Time().SinceSceneLoad();
  if (now - _lastTime < _speedTime) return;
  // Takes the present time rather than adding one interval, so a delay is not caught up. At 0.1
  // seconds a frame, a hitch of 0.35 seconds still advances one frame.
  _lastTime = now;

  const int frame = _curFrame;
  Show(frame);
  if (!RunEventAt(frame)) return;

  const bool isLast = frame == ClipsCount() - 1;
  _atEnd = isLast && !_loop;
  // At the end the index stays on the last frame, where RunIfBusy looks for an event. One set
  // there after the end therefore still runs.
  if (!_atEnd) _curFrame = isLast ? 0 : frame + 1;
  RunIfBusy();
}

void SrcAnimator::Show(int frame) const {
  const engine::Ref<engine::Sprite>& sprite = (*_clips)[frame];
  if (_image) _image->sprite = sprite;
  if (_render) _render->sprite = sprite;
}

// The event is out of the pool while it runs, since its action may set other events or another sequence. In that last
// case the answer is false, and the new sequence is left as it was set.
bool SrcAnimator::RunEventAt(int frame) {
  std::optional<EventFrame> event = TakeEventAt(frame);
  if (!event) return true;
  const std::uint32_t sequence = _sequence;
  const bool isSpent = event->Invoke();
  if (sequence != _sequence) return false;
  // An event that the action has set on this same frame takes precedence, which keeps one event to
  // a frame.
  if (!isSpent && !HasEventAt(frame)) _keyFramePool.push_back({frame, std::move(*event)});
  return true;
}

bool SrcAnimator::HasEventAt(int frame) const {
  return std::ranges::find(_keyFramePool, frame, &KeyFrame::index) != _keyFramePool.end();
}

std::optional<EventFrame> SrcAnimator::TakeEventAt(int frame) {
  const auto found = std::ranges::find(_keyFramePool, frame, &KeyFrame::index);
  if (found == _keyFramePool.end()) return std::nullopt;
  EventFrame event = std::move(found->event);
  _keyFramePool.erase(found);
  return event;
}

void SrcAnimator::RunIfBusy() {
  // Before the end, being visible or having any event pending is enough. After it, only an event
  // on the last frame counts.
  const bool isBusy = _atEnd ? HasEventAt(_curFrame) : _visible || !_keyFramePool.empty();
  SetRunning(engine::FramePass::Late, _clips && isBusy);
}

void FadeShow::SetClips(SpriteList sprites) {
  const auto relocate = [this] { Relocate(); };
  // The event stays after running, so the node jumps after every round. With no sprites,
  // OnComplete runs `relocate` once at once.
  anima->SetClips(std::move(sprites), RandomFramesPerSecond(), true).OnComplete(this, relocate, false);
}

void FadeShow::OnCreate() { anima = GetNode().Add<SrcAnimator>(); }

void FadeShow::Relocate() {
  // On a screen 1080 wide, x is drawn between -540 and 540, around the parent's origin.
  const int halfWidth = engine::Screen::Width() / 2;
  const int halfHeight = engine::Screen::Height() / 2;
  const int x = engine::Random::Range(-halfWidth, halfWidth);
  const int y = engine::Random::Range(-halfHeight, halfHeight);
  GetNode().SetLocalPosition({x, y, 0});
  // Only the interval changes. SetClips would restart the sequence and drop the event that brought
  // control here.
  anima->SetSpeed(static_cast<float>(RandomFramesPerSecond()));
}
