/*
 * Runs the game without a window, on a virtual clock and seeded randomness, and plays it through
 * the same input queue that the engine reads. The constructor sets up the services and the save
 * before the first scene, and from then on time passes only through RunFrame, on which the waits,
 * taps and drags are built. Nodes are found by the end of their path among those in view, and a
 * tap first checks that its target would receive it. Once the game has quit, frames do nothing and
 * calls that need a running game throw Failure.
 */
#include "playtest/headless_game.h"

#include <cmath>

#include <fmt/core.h>

#include "app/start_up.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/input/pointers.h"
#include "engine/loop/application.h"
#include "engine/ports/entropy.h"
#include "engine/ports/http.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/text.h"
#include "engine/widgets/input_field.h"
#include "gamedata/save/data_base.h"
#include "platform/display/headless_display.h"
#include "platform/storage/sqlite_settings.h"
#include "shell/widgets/move_stick.h"

namespace playtest {
namespace {

using engine::Node;
using engine::Vec2;
using Action = engine::PointerInput::Action;

// Taps and drags use the mouse pointer instead, so a button can be tapped while the stick stays
// held.
constexpr int kStickFinger = 0;
constexpr double kPressAnimationSeconds = 0.1;
constexpr double kSettleSlackSeconds = 2 * HeadlessGame::kFrameSeconds;

bool Hides(const Node& node) {
  const auto* canvas = node.Find<engine::Canvas>();
  const auto* group = node.Find<engine::CanvasGroup>();
  // A group at zero alpha hides its content only while the group is enabled.
  return !node.IsActive() || (canvas && !canvas->IsEnabled()) || (group && group->IsEnabled() && group->alpha <= 0);
}

// The last match is preferred, since later nodes are drawn in front.
Node* LastShown(engine::OwnedRange<Node> nodes, const std::function<bool(const Node&)>& matches) {
  Node* last = nullptr;
  for (Node& node : nodes) {
    // Skipping the node skips its whole subtree, so a child of a hidden parent is never found.
    if (Hides(node)) continue;
    if (matches(node)) last = &node;
    // A match below beats the node itself, and a later sibling beats both.
    if (Node* below = LastShown(node.Children(), matches)) last = below;
  }
  return last;
}

void Push(Action action, Vec2 position, int pointer = engine::kMousePointer) {
  engine::TheInput().Push(engine::PointerInput{action, position, pointer});
}

}  // namespace

HeadlessGame::HeadlessGame(Setup setup) : _options(std::move(setup.game)), _lookSeconds(setup.lookSeconds) {
  if (_options.dataDir.empty()) _options.dataDir = _ownFolder.emplace().Path();
  auto clock = std::make_unique<engine::VirtualClock>();
  // The plain pointer is kept before the engine takes ownership, because RunFrame has to advance
  // this clock.
  _clock = clock.get();
  _engine = std::make_unique<engine::Engine>(std::move(clock));
  // Both sources of chance are seeded before the services and the first scene, which might already
  // draw from them.
  engine::Random::Seed(setup.seed);
  engine::Provide<engine::Entropy>(std::make_unique<engine::RepeatableEntropy>(setup.seed));

  app::ProvideServices(_options);
  engine::Provide<engine::Display>(std::make_unique<platform::HeadlessDisplay>()).size = setup.size;
  if (setup.save) engine::Service<engine::Settings>().Protected().SetText(DataBase::roleDataKey, *setup.save);
  if (setup.beforeFirstScene) setup.beforeFirstScene();
  app::LoadFirstScene();
  RunFrame();
}

void HeadlessGame::RunFrame() {
  if (HasQuit()) return;
  // Waiting here ties the answers to a frame of the game, instead of to how fast they arrive in
  // real time.
  engine::Service<engine::HttpClient>().WaitForRequests();
  _clock->Advance(kFrameSeconds);
  _engine->RunFrame();
  if (engine::App().quitRequested) Stop();
}

void HeadlessGame::Stop() {
  if (HasQuit()) return;
  _engine->Stop();  // The game saves as it quits, and tells when that fails.
  // The text is copied before the engine is torn down, and thrown only after, so that a failed
  // save still leaves the game stopped.
  const std::string failure = engine::App().failure;
  _engine.reset();
  if (!failure.empty()) throw Failure(failure);
}

void HeadlessGame::Wait(double seconds) {
  // The time is rounded to the nearest whole frame: 2.4 frames run 2, and less than half a frame
  // runs none.
  for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) RunFrame();
}

bool HeadlessGame::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
  // The condition is tested before the first frame, so one that already holds costs no time.
  for (double waited = 0; !condition(); waited += kFrameSeconds) {
    if (waited >= limitSeconds || HasQuit()) return false;
    RunFrame();
  }
  return true;
}

Node& HeadlessGame::Until(std::string_view path) {
  // The result can be ignored, since GetShown throws if the wait ended without the node.
  RunUntil([&] { return FindShown(path) != nullptr; });
  return GetShown(path);
}

Node* HeadlessGame::FindShown(std::string_view path) const {
  if (HasQuit()) return nullptr;
  return LastShown(engine::TheScene().Roots(), [path](const Node& node) { return node.PathEndsIn(path); });
}

Node& HeadlessGame::GetShown(std::string_view path) const {
  RequireRunning();
  Node* node = FindShown(path);
  if (!node) throw Failure(fmt::format("{} is not shown", path));
  return *node;
}

std::string HeadlessGame::Read(std::string_view path) const {
  RequireRunning();
  const Node* node = FindShown(path);
  // A label that is not in view, for instance under a disabled canvas, can still be read this way.
  if (!node) node = engine::TheScene().Find(path);
  if (!node) throw Failure(fmt::format("there is no active object {}", path));
  const auto* label = node->Find<engine::Text>();
  if (!label) throw Failure(fmt::format("{} is no label", node->Path()));
  return label->GetText();
}

platform::Picture HeadlessGame::Capture() const {
  RequireRunning();
  return dynamic_cast<platform::HeadlessDisplay&>(engine::Service<engine::Display>()).Capture();
}

void HeadlessGame::Tap(std::string_view path) { Tap(GetShown(path)); }

void HeadlessGame::Tap(const Node& node) {
  // Frames run while the spot settles, and the node may be destroyed in them. The Ref notices
  // that, and the copied path still names the node in the message.
  const engine::Ref<const Node> target = node;
  const std::string path = node.Path();
  AwaitSettled(CenterOf(node));
  if (!target || !target->IsActive()) throw Failure(fmt::format("{} went away before it settled", path));
  // The centre is worked out again, because the node may have moved during the wait.
  const Vec2 center = CenterOf(node);
  const engine::Graphic* hit = engine::HitTest(center);
  if (!hit) throw Failure(fmt::format("nothing takes a tap on {}", node.Path()));
  // A label or an icon on a button need not be hit itself.
  const Node* taker = engine::Pointers::PressTarget(center);
  // When the tapped node lies within the node that takes the press, a hit on that taker or on a
  // direct child of it is as good. So a tap on a button's label passes when the button's
  // background is hit, while a hit on something outside the button fails.
  const bool isPartOfTaker = taker && node.IsWithin(*taker) && hit->GetNode().IsWithin(*taker) &&
                             (&hit->GetNode() == taker || hit->GetNode().Parent() == taker);
  if (!hit->GetNode().IsWithin(node) && !isPartOfTaker) {
    throw Failure(fmt::format("{} takes the tap on {}", hit->GetNode().Path(), node.Path()));
  }
  TapAt(center);
}

void HeadlessGame::TapAt(Vec2 position) {
  // With no duration there are no moves, just a press and a release in a frame each.
  Drag(position, position, 0);
  Wait(kPressAnimationSeconds);
}

void HeadlessGame::Drag(Vec2 from, Vec2 to, double seconds) {
  const auto play = [this](Action action, Vec2 position) {
    // Any of these frames can end the game, and its input must not be touched after that.
    if (!HasQuit()) Push(action, position);
    RunFrame();
  };
  RequireRunning();
  play(Action::Press, from);
  const long steps = std::lround(seconds / kFrameSeconds);
  for (long step = 1; step <= steps; ++step) {
    // Over four steps the pointer stands at 1/4, 2/4, 3/4 and then exactly at the end.
    play(Action::Move, engine::Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
  }
  play(Action::Release, to);
}

Vec2 HeadlessGame::CenterOf(const Node& node) {
  return engine::LocalToScreen(node, node.FindRect() ? node.FindRect()->Bounds().Center() : Vec2(0));
}

void HeadlessGame::HoldStick(Vec2 direction) {
  RequireRunning();
  // The reference is empty at first, after a release, or when the held stick is gone. A finger
  // left down is then lifted before the new stick is pressed.
  if (!_heldStick) {
    ReleaseStick();
    _heldStick = LastShown(engine::TheScene().Roots(), [](const Node& node) { return node.Find<MoveStick>(); });
    if (!_heldStick) throw Failure("no stick is shown");
    AwaitSettled(CenterOf(*_heldStick));
    Push(Action::Press, CenterOf(*_heldStick), kStickFinger);
  }
  // Only the direction counts, not its length: on a stick 200 wide, (3, 4) puts the finger 60 and
  // 80 from the centre. The move takes effect with the next frame.
  _finger = CenterOf(*_heldStick) + engine::Normalized(direction) * _heldStick->GetRect().Size().x / 2.f;
  Push(Action::Move, _finger, kStickFinger);
}

// A person looks before touching: what has just come into view or been uncovered is given the time to settle, and no
// more, unless the look has a time of its own.
void HeadlessGame::AwaitSettled(Vec2 position) {
  const auto isSettled = [position] { return engine::Pointers::IsSettled(position); };
  if (_lookSeconds) {
    // A set look lasts its full time even if the spot is settled at once, which keeps the number
    // of frames the same.
    Wait(*_lookSeconds);
    if (isSettled()) return;
  } else if (RunUntil(isSettled, engine::Pointers::kSettleSeconds + kSettleSlackSeconds)) {
    return;
  }
  // A game that quit during the wait is reported as such, and no hit test is tried on it.
  RequireRunning();
  const engine::Graphic* hit = engine::HitTest(position);
  throw Failure(hit ? fmt::format("{} does not settle", hit->GetNode().Path())
                    : fmt::format("the spot {}, {} does not settle", position.x, position.y));
}

void HeadlessGame::ReleaseStick() {
  _heldStick = nullptr;
  // The release is sent even when no stick is held, at the finger's last place.
  if (!HasQuit()) Push(Action::Release, _finger, kStickFinger);
}

void HeadlessGame::Type(std::string text) {
  RequireRunning();
  // The focus has to come from an earlier step, such as a tap on the field.
  const Node* selected = engine::ThePointers().Selected();
  if (!selected || !selected->Find<engine::InputField>()) throw Failure("no input field has the focus");
  engine::TheInput().Push(engine::TextInput{std::move(text)});
  RunFrame();
}

std::string HeadlessGame::StoredSave() const {
  // A running game is asked for its live data. After it has quit, the settings are opened anew
  // from the save folder, and a missing save reads as empty text.
  if (!HasQuit()) return DataBase::RoleDataToString(DataBase::GetRoleData());
  return platform::SqliteSettings(_options.SaveFolder(), DataBase::roleDataKey)
      .Protected()
      .GetText(DataBase::roleDataKey)
      .value_or("");
}

void HeadlessGame::Quit() {
  if (!HasQuit()) engine::TheInput().Push(engine::WindowInput::Closed);
  // The closing is handled in this frame, which stops the game if it asks to quit, and so can
  // throw the failure of its last save.
  RunFrame();
}

void HeadlessGame::RequireRunning() const {
  if (HasQuit()) throw Failure("the game has quit");
}

}  // namespace playtest
