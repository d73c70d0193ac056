#include "shell/widgets/endless_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace {

using engine::Vec2;

constexpr int kSpareCells = 4;
constexpr float kStartTolerance = 10;  // How far the first cell may be from the start and still count as item 0.

constexpr double kMoveGapSeconds = 0.5;
constexpr float kMoveSeconds = 0.25f;
constexpr float kMoveSpeed = 50;

constexpr float kLabelTextSize = 24;
constexpr float kLabelOutline = 2;  // The labels carry an outline, so that they read over any background.

// The names and the label's place for each side, by Direction. Every label lies just inside its edge of the viewport,
// in the gap that a pull opens: beyond the edge, where a masked viewport clips, a side label would never be seen.
struct Side {
  std::string_view enabledField, pullField, releaseField, labelName;
  Vec2 anchorMin, anchorMax;
  Vec2 size;  // In label offsets.
};

constexpr Side kSides[] = {
    {"IsPullTop", "TopPullLabel", "TopReleaseLabel", "TopLabel", {0, 1}, {1, 1}, {0, 1}},
    {"IsPullBottom", "BottomPullLabel", "BottomReleaseLabel", "BottomLabel", {0, 0}, {1, 0}, {0, 1}},
    {"IsPullLeft", "LeftPullLabel", "LeftReleaseLabel", "LeftLabel", {0, 0}, {0, 1}, {2, 0}},
    {"IsPullRight", "RightPullLabel", "RightReleaseLabel", "RightLabel", {1, 0}, {1, 1}, {2, 0}},
};

const Side& SideOf(EndlessScroll::Direction direction) { return kSides[static_cast<int>(direction)]; }

// Hangs the rectangle from one side of its parent, and stretches it along that side.
void Attach(engine::RectTransform& rect, const Side& side, float depth) {
  rect.SetAnchors(side.anchorMin, side.anchorMax);
  rect.SetPivot((side.anchorMin + side.anchorMax) / 2.f);
  rect.SetSizeDelta(side.size * depth);
  rect.SetAnchoredPosition({0, 0});
}

}  // namespace

void EndlessScroll::InitData(int count) {
  StartUp();
  const float length = CalcSizesPositions(count);
  CreateViews();
  _count = std::max(count, 0);
  SetLength(_scroll->Content(), length);
  SetScrolled(0);
  ShowFrom(0);
}

void EndlessScroll::ApplyDataTo(int count, int newCount, Direction direction) {
  if (_cells.empty() || count <= PoolSize()) return InitData(count);
  const float length = CalcSizesPositions(count);
  _count = count;
  SetLength(_scroll->Content(), length);

  newCount = std::clamp(newCount, 0, count);
  const bool atStart = direction == StartSide();
  float added = 0;
  for (int i = 0; i < newCount; ++i) added += _spans[atStart ? i : count - 1 - i].size + ItemSpacing;
  const float scrolled = atStart ? added : length - added - WindowLength();
  SetScrolled(scrolled);
  _previousPosition = std::min(atStart ? newCount : _previousPosition, count - 1);
  ShowFrom(std::max(NextPosition(scrolled), 0));
  CloseGap();
}

void EndlessScroll::MoveDataTo(int index, float size) {
  StartUp();
  SetLength(_scroll->Content(), size);
  ShowFrom(std::max(index, 0));
}

void EndlessScroll::Recycle(int index) {
  if (_count == 0) return;
  const float length = CalcSizesPositions(--_count);
  const auto cell = std::ranges::find(_cells, index, &Cell::item);
  if (cell == _cells.end()) return;
  MoveDataTo(static_cast<int>(cell - _cells.begin()), length);
  CloseGap();
}

void EndlessScroll::RecycleAll() {
  _count = 0;
  ShowFrom(0);
}

void EndlessScroll::UpdateVisible() {
  for (int slot = 0; slot < PoolSize(); ++slot) {
    const Cell cell = _cells[slot];
    const bool isShown = cell.item >= 0 && cell.item < _count;
    cell.node->SetActive(isShown);
    if (isShown) OnFill(cell.item, *cell.node);
  }
}

void EndlessScroll::Clear() {
  for (const Cell& cell : std::exchange(_cells, {})) {
    if (cell.node) cell.node->Destroy();
  }
  _count = 0;
}

void EndlessScroll::RefreshViews() {
  Clear();
  CreateViews();
}

void EndlessScroll::MoveToSide(Direction direction) {
  const double now = engine::RealSeconds();
  if (_lastMoveTime && now - *_lastMoveTime < kMoveGapSeconds) return;
  _lastMoveTime = now;
  engine::StartCoroutine(this, MoveTo(direction));
}

// Through a handle, since the task may be started later and by another owner.
engine::Coroutine EndlessScroll::Run(engine::Ref<EndlessScroll> self, Direction direction) {
  self->StartUp();
  // Cells are moved only while the view has a velocity, so the run keeps one up.
  const auto moveTo = [&self, direction](float position, float speed) {
    engine::ScrollView& scroll = *self->_scroll;
    self->IsVertical() ? scroll.SetVerticalPosition(position) : scroll.SetHorizontalPosition(position);
    scroll.velocity = {0, 0};
    scroll.velocity[self->Axis()] = self->Forward() * (direction == self->StartSide() ? speed : -speed);
  };
  const float start = self->_scroll->NormalizedPosition()[self->Axis()];
  const float end = direction == (self->IsVertical() ? Direction::Bottom : Direction::Left) ? 0 : 1;
  float speed = kMoveSpeed;
  for (float timer = 0; timer <= 1;) {
    speed = engine::Lerp(speed, 0.f, timer);
    moveTo(engine::Lerp(start, end, timer), speed);
    timer += engine::Time().delta / kMoveSeconds;
    co_await engine::NextFrame();
  }
  moveTo(end, kMoveSpeed);
}

void EndlessScroll::CreateLabels() {
  for (const Direction side : {StartSide(), EndSide()}) {
    Pull& pull = PullAt(side);
    if (pull.label) pull.label->GetNode().Destroy();
    engine::Node& node = engine::Node::Create(std::string(SideOf(side).labelName), &_scroll->Viewport().GetNode());
    Attach(node.GetRect(), SideOf(side), LabelOffset);
    pull.label = node.Add<engine::Text>();
    pull.label->style.size = kLabelTextSize;
    pull.label->style.outlineWidth = kLabelOutline;
    pull.label->SetText(pull.pullLabel);
    node.SetActive(false);
  }
}

void EndlessScroll::CreateViews() {
  if (!_cells.empty() || _spans.empty()) return;
  float sum = 0;
  for (const Span& span : _spans) sum += span.size;
  const float average = std::max(std::trunc(sum / static_cast<float>(_spans.size())), 1.f);
  const long size = std::lrint(std::max(WindowLength(), 0.f) / average) + kSpareCells;
  while (PoolSize() < size) {
    engine::Node& node = engine::Node::Instantiate(*Prefab, &_scroll->Content().GetNode());
    node.SetLocalPosition({0, 0, 0});
    node.SetLocalRotation(engine::kNoRotation);
    node.SetLocalScale({1, 1, 1});
    Attach(node.GetRect(), SideOf(StartSide()), 0);
    node.SetActive(false);
    _cells.push_back({node});
  }
}

float EndlessScroll::CalcSizesPositions(int count) {
  const auto sizeOf = IsVertical() ? OnHeight : OnWidth;
  std::vector<Span> spans;
  for (int item = 0; item < count; ++item) {
    const float start = spans.empty() ? StartPadding() : spans.back().End() + ItemSpacing;
    spans.push_back({start, static_cast<float>(sizeOf(item))});
  }
  _spans = std::move(spans);
  return (_spans.empty() ? StartPadding() : _spans.back().End()) + (IsVertical() ? BottomPadding : RightPadding);
}

void EndlessScroll::OnScrollChange(Vec2) {
  _armedPull.reset();
  if (_cells.empty()) return;
  // The end's pull is measured from the furthest that the content can scroll, not from where it last stood in range,
  // so that a list that merely comes to rest at its end shows no label and reports no pull.
  const float reach = std::max(_scroll->Content().Size()[Axis()] - _scroll->Viewport().Size()[Axis()], 0.f);
  ShowPull(StartSide(), -Scrolled());
  ShowPull(EndSide(), Scrolled() - reach);
  CloseGap();
}

void EndlessScroll::OnDrop() {
  if (const auto side = std::exchange(_armedPull, std::nullopt)) OnPull(*side);
}

void EndlessScroll::Expose(engine::Fields& fields) {
  fields("Type", Type, "Vertical Horizontal");
  fields("Prefab", Prefab);
  fields("TopPadding", TopPadding);
  fields("BottomPadding", BottomPadding);
  fields("LeftPadding", LeftPadding);
  fields("RightPadding", RightPadding);
  fields("ItemSpacing", ItemSpacing);
  fields("LabelsFont", LabelsFont);
  fields("LabelOffset", LabelOffset);
  fields("PullValue", PullValue);
  for (std::size_t side = 0; side < _pulls.size(); ++side) {
    fields(kSides[side].enabledField, _pulls[side].enabled);
    fields(kSides[side].pullField, _pulls[side].pullLabel);
    fields(kSides[side].releaseField, _pulls[side].releaseLabel);
  }
}

// Moves at most one cell, and looks only when the list has been scrolled into another quantum.
void EndlessScroll::Update(float) {
  if (ItemCount() == 0 || _cells.empty()) return;
  const float scrolled = Scrolled();
  const float firstCellAt = Forward() * _cells.front().node->GetRect().AnchoredPosition()[Axis()];
  if (scrolled <= ItemSpacing && firstCellAt > StartPadding() + kStartTolerance) return InitData(_count);
  if (scrolled < ItemSpacing || _previousPosition >= ItemCount() || !EntersNewQuantum(scrolled)) return;

  const int next = NextPosition(scrolled);
  if (next < 0 || _scroll->velocity[Axis()] == 0) return;
  const int entering = next > std::exchange(_previousPosition, next) ? next + PoolSize() - 1 : next;
  if (entering < ItemCount()) Show(entering);
}

void EndlessScroll::StartUp() {
  if (_scroll) return;
  _scroll = GetNode().Get<engine::ScrollView>();
  _scroll->onValueChanged.Connect(this, [this](Vec2 position) { OnScrollChange(position); });
  CreateLabels();
}

void EndlessScroll::SetScrolled(float distance) const { PlaceAlong(_scroll->Content(), -Forward() * distance); }

void EndlessScroll::SetLength(engine::RectTransform& rect, float length) const {
  Vec2 size = rect.SizeDelta();
  size[Axis()] = length;
  rect.SetSizeDelta(size);
}

void EndlessScroll::PlaceAlong(engine::RectTransform& rect, float coordinate) const {
  Vec2 position = rect.AnchoredPosition();
  position[Axis()] = coordinate;
  rect.SetAnchoredPosition(position);
}

int EndlessScroll::NextPosition(float scrolled) const {
  return _previousPosition + (scrolled - ItemSpacing > _spans[_previousPosition].End() ? 1 : -1);
}

// A quantum is a little over half the first item. When it comes out as nothing, every frame is a new one.
bool EndlessScroll::EntersNewQuantum(float scrolled) {
  constexpr float kQuantaPerItem = 1.8f;
  const float item = std::trunc(Forward() * _spans.front().start + _spans.front().size);
  if (item == 0) return true;
  const float step = std::trunc((scrolled - ItemSpacing) * kQuantaPerItem / item);
  return std::exchange(_saveStepPosition, step) != step;
}

// Gives the item its cell, which is hidden if the list ends before it.
void EndlessScroll::Show(int item) {
  Cell& cell = _cells[item % PoolSize()];
  engine::Node& node = *cell.node;
  cell.item = item;
  node.name = std::to_string(item);
  if (item >= ItemCount()) return node.SetActive(false);
  PlaceAlong(node.GetRect(), Forward() * _spans[item].start);
  SetLength(node.GetRect(), _spans[item].size);
  node.SetActive(true);
  OnFill(item, node);
}

void EndlessScroll::ShowFrom(int first) {
  _previousPosition = first;
  for (int i = 0; i < PoolSize(); ++i) Show(first + i);
}

// One cell a frame cannot keep up with a jump or a hard fling. When an item in the window has no cell, all are
// refilled.
void EndlessScroll::CloseGap() {
  const float from = Scrolled();
  const auto passed = std::ranges::partition_point(_spans, [from](const Span& span) { return span.End() <= from; });
  const auto first = static_cast<int>(passed - _spans.begin());
  const int end = std::min(ItemCount(), first + PoolSize());
  for (int item = first; item < end && _spans[item].start < from + WindowLength(); ++item) {
    if (_cells[item % PoolSize()].item != item) return ShowFrom(std::max(end - PoolSize(), 0));
  }
}

void EndlessScroll::ShowPull(Direction side, float distance) {
  const Pull& pull = PullAt(side);
  const bool isShown = pull.enabled && distance > LabelOffset;
  const bool isArmed = isShown && distance > LabelOffset * PullValue;
  if (isArmed) _armedPull = side;
  if (!pull.label) return;
  pull.label->SetText(isArmed ? pull.releaseLabel : pull.pullLabel);
  pull.label->GetNode().SetActive(isShown);
}
