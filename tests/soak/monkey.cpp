/*
 * Turns one stream of dice throws into input events, clock jumps and direct calls on a running
 * game. Act is the way in: it may use keys, disturb the device or push the run, then taps or drags
 * and lets some frames pass. Two records outlast an act: _held, the pointers left down, which
 * TapOrDrag and LetGo lift again, and _tries, by which Aim favours neglected controls. The game
 * can quit in any frame, so steps that follow frames check for it.
 */
#include "monkey.h"

#include <algorithm>
#include <limits>

#include "battle/hero/player_info.h"
#include "battle/run/game_info.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/input/pointers.h"
#include "engine/ui/canvas_walk.h"
#include "platform/display/headless_display.h"

namespace soak {
namespace {

using engine::Key;
using engine::Node;
using engine::Vec2;
using engine::WindowInput;
using playtest::HeadlessGame;
using Action = engine::PointerInput::Action;

constexpr int kPointers[] = {engine::kMousePointer, 0, 1};
constexpr Key kKeys[] = {Key::Back, Key::Back,  Key::Enter, Key::Backspace, Key::Delete,
                         Key::Left, Key::Right, Key::Home,  Key::End};
// Among them are a UTF-8 character cut off after two of its three bytes, control characters,
// markup, format signs and an empty text.
constexpr const char* kTexts[] = {"a",
                                  "7 ",
                                  "礼包码",
                                  "😀",
                                  "\xE7\xA4",
                                  "\n\t",
                                  "<color=red>",
                                  "TalvikGifts",
                                  "{}%s",
                                  "",
                                  "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
constexpr WindowInput kWindowInputs[] = {WindowInput::FocusLost, WindowInput::FocusGained, WindowInput::Paused,
                                         WindowInput::Resumed, WindowInput::MouseLeft};
constexpr glm::ivec2 kWindowSizes[] = {{1280, 720}, {960, 720}, {2560, 1080}, {640, 360}};

// What a frame takes beyond its usual time, and how long the game may be left alone: for an ad, for the minute between
// two ads, for a day.
constexpr double kLagSeconds[] = {0, 0, 0.02, 0.1};
constexpr double kAbsenceSeconds[] = {4, 61, 61, 24 * 3600};

// These end a run or the game. Tapped as often as the rest, they would keep it from getting anywhere.
constexpr std::string_view kExits[] = {"PopUp/Restart", "PopUp/QuitGame", "Setting/Quit", "Panel/Close"};
constexpr int kExitReluctance = 10;

constexpr int kLooksPerAim = 12;
constexpr int kControlsPerAim = 2;
constexpr float kLongestDrag = 400;  // Screen units, along each axis.
constexpr int kExpPerPush = 300;
constexpr int kFramesPerWalk = 300;

void Push(const engine::InputEvent& event) { engine::TheInput().Push(event); }

bool IsExit(const Node& control) {
  return std::ranges::any_of(kExits, [&](std::string_view path) { return control.PathEndsIn(path); });
}

}  // namespace

void Monkey::Act(HeadlessGame& game) {
  const Node* selected = engine::ThePointers().Selected();
  // A selected node with a KeyboardHandler brings keys in every second act on average, otherwise
  // they come in one of forty.
  if (_dice.OneIn(selected && selected->Find<engine::KeyboardHandler>() ? 2 : 40)) UseKeys();
  if (_dice.OneIn(40)) Disturb(game);
  if (_dice.OneIn(10)) PushRun(game);
  // PushRun may have run frames in which the game quit.
  if (!game.HasQuit()) TapOrDrag(game);
  RunFrames(game, _dice.OneIn(50) ? 30 : _dice.Below(4));
}

void Monkey::LetGo() {
  // The exchange empties _held before the first release, and the loop walks the old map.
  for (const auto& [pointer, position] : std::exchange(_held, {})) {
    Push(engine::PointerInput{Action::Release, position, pointer});
  }
  Push(engine::KeyInput{Key::Back, /*isDown=*/false});
}

void Monkey::TapOrDrag(HeadlessGame& game) {
  ++_tapsAndDrags;
  const int pointer = _dice.Among(kPointers);
  // A pointer left down by an earlier act is lifted where it was, so that its new press does not
  // follow an old one.
  if (const auto held = _held.extract(pointer)) Push(engine::PointerInput{Action::Release, held.mapped(), pointer});

  Vec2 position = _dice.OneIn(5) ? Anywhere() : Aim();
  Push(engine::PointerInput{Action::Press, position, pointer});
  // One in five is a drag of one to three moves, with a frame after each. The position is not kept
  // within the screen.
  for (int moves = _dice.OneIn(5) ? 1 + _dice.Below(3) : 0; moves > 0; --moves) {
    position += Vec2{_dice.Between(-kLongestDrag, kLongestDrag), _dice.Between(-kLongestDrag, kLongestDrag)};
    Push(engine::PointerInput{Action::Move, position, pointer});
    RunFrames(game, 1);
    if (game.HasQuit()) return;
  }
  if (_dice.OneIn(8)) {
    _held[pointer] = position;
  } else {
    Push(engine::PointerInput{Action::Release, position, pointer});
  }
}

void Monkey::UseKeys() {
  if (_dice.OneIn(2)) return Push(engine::TextInput{_dice.Among(kTexts), /*isComposing=*/_dice.OneIn(4)});
  const Key key = _dice.Among(kKeys);
  Push(engine::KeyInput{key});
  if (!_dice.OneIn(4)) Push(engine::KeyInput{key, /*isDown=*/false});
}

void Monkey::Disturb(HeadlessGame& game) {
  switch (_dice.Below(4)) {
    case 0:
      return Push(_dice.Among(kWindowInputs));
    case 1:
      return Push(engine::WheelInput{{_dice.Between(-3, 3), _dice.Between(-9, 9)}});
    case 2:
      // No frame runs here, so the next one meets the whole absence in one leap.
      return game.Clock().Advance(_dice.Among(kAbsenceSeconds));
    default:
      dynamic_cast<platform::HeadlessDisplay&>(engine::Service<engine::Display>()).size = _dice.Among(kWindowSizes);
  }
}

void Monkey::PushRun(HeadlessGame& game) {
  const Node* screen = game.FindShown("MainCanvas/Game");
  if (!screen || screen->Get<GameInfo>().GetState() != GameInfo::State::Running) return;
  auto& hero = game.GetShown("PlayerCanvas").Get<PlayerInfo>("Player");
  // Of twelve equal chances one deals the greatest harm an int can hold, one ends the run as
  // passed, one leads to the boss, two walk and seven add experience.
  switch (_dice.Below(12)) {
    case 0:
      return hero.HarmByEnemyName(std::numeric_limits<int>::max());
    case 1:
      return screen->Get<GameInfo>().GameOverCount(/*isPass=*/true);
    case 2:
      while (screen->Get<GameInfo>().AddLevelSchedule()) continue;  // Up to the next boss.
      return;
    case 3:
    case 4:
      game.HoldStick({_dice.Between(-1, 1), _dice.Between(-1, 1)});
      RunFrames(game, kFramesPerWalk);
      return game.ReleaseStick();
    default:
      return hero.AddExp(kExpPerPush);
  }
}

void Monkey::RunFrames(HeadlessGame& game, int count) {
  for (; count > 0 && !game.HasQuit(); --count) {
    // Half of the draws add nothing; the others make this frame late by 0.02 or 0.1 seconds.
    game.Clock().Advance(_dice.Among(kLagSeconds));
    game.RunFrame();
  }
}

// Of a few controls that are shown, the one that has been tried least. What has just come into view counts too, so
// that presses meet pages and popups in their first moments.
Vec2 Monkey::Aim() {
  std::vector<Vec2> places;
  for (const auto& entry :
       engine::Service<engine::CanvasWalk>().Gather(engine::Camera::MainView(), engine::CanvasWalk::Purpose::HitTest)) {
    places.push_back(HeadlessGame::CenterOf(entry.graphic->GetNode()));
  }

  Vec2 best = Anywhere();
  int* fewestTries = nullptr;
  // At most twelve places are looked at, so the search also ends on a screen without controls, and
  // best then stays a random point.
  for (int looks = 0, found = 0; looks < kLooksPerAim && found < kControlsPerAim && !places.empty(); ++looks) {
    const Vec2 place = _dice.Among(places);
    const Node* control = engine::Pointers::PressableAt(place);
    if (!control || (IsExit(*control) && !_dice.OneIn(kExitReluctance))) continue;
    ++found;
    // A control met for the first time is entered with 0. A std::map keeps its elements in place,
    // so fewestTries stays valid while more are entered.
    int& tries = _tries[control->Path()];
    // A tie keeps the earlier find. With 3 tries for the first control and 1 for the second, the
    // second wins and goes up to 2 below.
    if (fewestTries && *fewestTries <= tries) continue;
    fewestTries = &tries;
    best = place;
  }
  if (fewestTries) ++*fewestTries;
  return best;
}

Vec2 Monkey::Anywhere() {
  // Read afresh on every call, as Disturb may have changed the window.
  const Vec2 size = engine::Screen::Size();
  return {_dice.Between(0, size.x), _dice.Between(0, size.y)};
}

}  // namespace soak
