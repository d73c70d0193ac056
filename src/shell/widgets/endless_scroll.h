#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/coroutine.h"
#include "engine/ui/text.h"
#include "engine/widgets/scroll_view.h"

// Turns the scroll view on its node into a list of any length whose items each have a size of their own, shown by a
// small pool of cells: a cell that leaves the window is moved to the other end and filled anew. Each cell is named
// after the number of its item. Pulling the list past an end shows a label, and letting go far enough out reports that
// side.
//
// The settings below are its template fields, with "TopPullLabel", "IsPullTop" and so on for those of each side.
class EndlessScroll final : public engine::Component, public engine::PointerHandler {
 public:
  enum class Direction { Top, Bottom, Left, Right };
  enum class ScrollType { Vertical, Horizontal };

  // The pull at one side of the list.
  struct Pull {
    bool enabled = true;
    std::string pullLabel;
    std::string releaseLabel;
    engine::Ref<engine::Text> label;  // Made at start-up, for the two sides that the list has.
  };

  // Builds the list and shows it from its start. The pool is sized by the first build that has items.
  void InitData(int count);

  // The list has grown to `count` items, `newCount` of them new at that side; the old ones stay in view.
  void ApplyDataTo(int count, int newCount, Direction direction);

  // Sets the content's length and refills the cells from that item on.
  void MoveDataTo(int index, float size);

  // One item fewer; none at all, though the cells stay; and the shown items filled again.
  void Recycle(int index);
  void RecycleAll();
  void UpdateVisible();

  // Destroys the cells and empties the list. RefreshViews then makes a new pool.
  void Clear();
  void RefreshViews();

  // Runs to that end of the list. MoveToSide starts MoveTo, at most twice a second.
  void MoveToSide(Direction direction);
  engine::Coroutine MoveTo(Direction direction) { return Run(this, direction); }

  // The steps of a build. CalcSizesPositions returns the content's length.
  void CreateLabels();
  void CreateViews();
  float CalcSizesPositions(int count);

  // What it hears from the scroll view and from the pointer.
  void OnScrollChange(engine::Vec2 position);
  void OnDrop();

  // The engine sets every text in its one built-in font, whatever name is kept here.
  void AssignDefaultFont() { LabelsFont = "Arial.ttf"; }

  Pull& PullAt(Direction side) { return _pulls.at(static_cast<std::size_t>(side)); }

  void Expose(engine::Fields& fields) override;
  bool Handles(engine::PointerEventType type) const override { return type == engine::PointerEventType::Drop; }
  void OnPointer(const engine::PointerEvent&) override { OnDrop(); }

  // An item's size along the list, asked only while the list is built; one of the two must be set by then.
  std::function<int(int)> OnHeight;
  std::function<int(int)> OnWidth;
  engine::Callback<int, engine::Node&> OnFill;
  engine::Callback<Direction> OnPull;

  ScrollType Type = ScrollType::Vertical;
  engine::Ref<engine::Node> Prefab;
  int TopPadding = 10, BottomPadding = 10, LeftPadding = 10, RightPadding = 10;
  int ItemSpacing = 2;
  std::string LabelsFont;
  float LabelOffset = 85;  // The size of a label, and how far out a pull shows it.
  float PullValue = 1.5f;  // How far out a pull must be let go, in label offsets.

 private:
  // Lengths run along the list from its start, so that both orientations share one arithmetic.
  struct Span {
    float start = 0;
    float size = 0;

    float End() const { return start + size; }
  };

  struct Cell {
    engine::Ref<engine::Node> node;
    int item = -1;
  };

  void OnCreate() override { StartUp(); }
  void Update(float seconds) override;
  void StartUp();
  static engine::Coroutine Run(engine::Ref<EndlessScroll> self, Direction direction);

  bool IsVertical() const { return Type == ScrollType::Vertical; }
  int Axis() const { return IsVertical() ? 1 : 0; }
  float Forward() const { return IsVertical() ? -1.f : 1.f; }  // The sign of the axis along which items follow.
  Direction StartSide() const { return IsVertical() ? Direction::Top : Direction::Left; }
  Direction EndSide() const { return IsVertical() ? Direction::Bottom : Direction::Right; }
  int StartPadding() const { return IsVertical() ? TopPadding : LeftPadding; }
  float WindowLength() const { return GetNode().GetRect().Size()[Axis()]; }
  float Scrolled() const { return -Forward() * _scroll->Content().AnchoredPosition()[Axis()]; }
  void SetScrolled(float distance) const;
  void SetLength(engine::RectTransform& rect, float length) const;
  void PlaceAlong(engine::RectTransform& rect, float coordinate) const;

  int PoolSize() const { return static_cast<int>(_cells.size()); }
  int ItemCount() const { return std::min(_count, static_cast<int>(_spans.size())); }
  int NextPosition(float scrolled) const;
  bool EntersNewQuantum(float scrolled);
  void Show(int item);
  void ShowFrom(int first);
  void CloseGap();
  void ShowPull(Direction side, float distance);

  engine::Ref<engine::ScrollView> _scroll;
  std::array<Pull, 4> _pulls;           // By Direction.
  std::optional<Direction> _armedPull;  // What letting go now would report.
  std::vector<Span> _spans;             // By item.
  std::vector<Cell> _cells;             // Item k is shown by cell k modulo their number.
  int _count = 0;
  int _previousPosition = 0;  // The first item that has a cell.
  float _saveStepPosition = 0;
  std::optional<double> _lastMoveTime;  // Real seconds.
};
