#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/service.h"
#include "engine/input/handlers.h"

namespace engine {

// Turns the presses and movements of the mouse and of each finger into pointer events for the UI nodes under them.
class Pointers {
 public:
  // How far a press moves on the screen before it is a drag.
  static constexpr float kDragThreshold = 8;

  // How long everything at a press's spot must have been as it is, in real seconds. What a press hits, and each of its
  // ancestors, must have come into view that long ago, and what covered the spot (a popup, a box, an ad, a page) must
  // have gone that long ago. A tap that comes sooner was aimed at what the screen showed before, as when the tap that
  // opens or closes a page is repeated on what appears under the finger, and it goes nowhere.
  static constexpr double kSettleSeconds = 0.25;

  // Presses that each begin this soon after the one before are one run of quick taps, which goes nowhere on a spot
  // where anything has come into view or been uncovered since its first press, however long ago that has settled. A
  // person who looks at a new screen before tapping it leaves a longer gap.
  static constexpr double kTapRunSeconds = 0.2;

  // Whether a press at this screen position would take effect now, by both rules.
  static bool IsSettled(Vec2 position);

  // The node that a press at this screen position would go to now, or null.
  static Node* PressTarget(Vec2 position);

  // The node that a press at this screen position goes to once its spot has settled, or null.
  static Node* PressableAt(Vec2 position);

  // Notes that a graphic of this node, which took presses in this screen box, has just gone out of view.
  void NoteUncovered(Rect box, Node& gone);

  // The widget that was pressed last, until something else is pressed or it is hidden. It gets the keys.
  Node* Selected() const { return _selected.get(); }
  void Select(Node* node);

 private:
  friend class Input;

  // One pointer, from its press to its release. A press that could not take effect at once was aimed at what the
  // screen showed before, so it never clicks. It waits, with no node, and may only come to hold or drag what takes
  // drags, as the stick or a list: once its spot has settled and it is plainly no tap (held past the settle time, or
  // dragged), if the node under it is still the one that it went down on and nothing at its spot has come into view
  // or been uncovered since. Once any of that has changed, it waits for good.
  struct Gesture {
    PointerEvent event;
    Ref<Node> pressed{};
    Ref<Node> draggable{};
    Ref<Node> aimedAt{};  // What the press hit when it went down.
    bool isDrag = false;
    bool isWaiting = false;
    bool isLate = false;
    bool isAstray = false;
    double pressedAt = 0;
  };

  // A screen box where something that took presses went out of view, and when. A press that would have gone to the
  // same node as before, as when a field hides its placeholder, is aimed no worse for it.
  struct Uncovered {
    Rect box;
    Ref<Node> target{};  // Where a press on what went would have gone; empty for nowhere.
    double at = 0;
    std::int64_t frame = 0;

    bool Covers(const Uncovered& other) const;
  };

  void Play(const PointerInput& input);
  void Press(const PointerInput& input);
  void Land(Gesture& gesture);
  bool MayLandLate(Gesture& gesture) const;
  void LandWaiting();
  void LandLate(Gesture& gesture);
  void Move(Gesture& gesture, Vec2 position);
  static void FollowDrag(Gesture& gesture);
  static void Release(const Gesture& gesture);
  static void Cancel(const Gesture& gesture);
  static void Scroll(Vec2 position, Vec2 notches);

  // Whether everything at the spot has been as it is since that real time.
  bool IsUnchangedSince(Node* hit, Vec2 position, double since) const;
  bool ContinuesRun(double now) const { return now - _lastPressAt <= kTapRunSeconds; }
  void ForgetOldUncovered();

  void CancelGestures();
  void DropHidden();
  void UpdateHover();
  void ForgetMouse();

  std::vector<Gesture> _gestures;
  Ref<Node> _selected;
  Ref<Node> _hovered;
  std::optional<Vec2> _mouse;  // Empty while it is outside the window.
  bool _hoverIsStale = false;
  std::vector<Uncovered> _uncovered;  // Only what a press may still need to know of.
  double _lastPressAt = std::numeric_limits<double>::lowest();
  double _runBeganAt = std::numeric_limits<double>::lowest();
};

inline Pointers& ThePointers() { return Service<Pointers>(); }

}  // namespace engine
