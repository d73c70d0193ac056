/*
 * Keeps a list of the enabled layouts and applies it from the deepest node up, so that a parent
 * measures children that already have their final size. Group layouts gather their items, fit
 * their own node if asked, and only then read the room and place the items in it. Sizes and
 * positions are written only when they differ by more than rounding, so a settled tree is left
 * untouched.
 */
#include "engine/widgets/layout.h"

#include <algorithm>

#include "engine/core/service.h"
#include "engine/scene/fields.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Differences below this many units are rounding.
constexpr float kTolerance = 0.01f;

struct LiveLayouts {
  struct Entry {
    Ref<Layout> layout;
    int depth = 0;
  };

  std::vector<Entry> entries;
};

int DepthOf(const Node& node) { return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0; }

bool IsNear(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < kTolerance && std::abs(a.y - b.y) < kTolerance; }

void Resize(RectTransform& rect, Vec2 size) {
  if (!IsNear(rect.Size(), size)) rect.SetSize(size);
}

void PlaceAt(const RectTransform& item, Vec2 lowerLeft) {
  Node& node = item.GetNode();
  // Bounds are relative to the node's position, so subtracting their corner works for any pivot:
  // with bounds from (-50, -20), a corner wanted at (10, 10) puts the node at (60, 30).
  const Vec2 position = lowerLeft - item.Bounds().min;
  if (!IsNear(node.LocalPosition(), position)) node.SetLocalPosition({position, node.LocalPosition().z});
}

// Gaps stand only between items: 3 of 100 with gaps of 10 span 320. No items span 0, not a
// negative gap.
float SpanOf(int count, float size, float gap) {
  return count > 0 ? static_cast<float>(count) * (size + gap) - gap : 0;
}

}  // namespace

void Layout::ApplyAll() {
  auto& entries = Service<LiveLayouts>().entries;
  std::erase_if(entries, [](const auto& entry) {
    // Besides choosing what to drop, this clears the mark of a layout that is no longer live, so
    // that OnEnable can list it again.
    if (entry.layout) entry.layout->_listed = entry.layout->IsLive();
    return !entry.layout || !entry.layout->_listed;
  });
  // Taken anew on each run, as a node may have moved to another parent.
  for (auto& entry : entries) entry.depth = DepthOf(entry.layout->GetNode());
  std::ranges::sort(entries, std::greater{}, &LiveLayouts::Entry::depth);
  for (const auto& entry : entries) RunGuarded([&] { entry.layout->Apply(); });
}

void Layout::OnEnable() {
  // A layout that is disabled and enabled again between two runs is still marked, and so is not
  // listed twice.
  if (!std::exchange(_listed, true)) Service<LiveLayouts>().entries.push_back({this});
}

void GroupLayout::Expose(Fields& fields) {
  fields("padding", padding);
  fields("align", align);
  fields("fit", fit);
}

const std::vector<RectTransform*>& GroupLayout::GatherItems() {
  _items.clear();
  for (const Node& child : GetNode().Children()) {
    if (child.IsActiveSelf() && child.FindRect()) _items.push_back(child.FindRect());
  }
  return _items;
}

Rect GroupLayout::Room() const {
  const Rect& bounds = GetNode().GetRect().Bounds();
  // The y axis points up, so the lower corner takes the left and bottom padding and the upper one
  // the right and top.
  return {bounds.min + Vec2(padding[0], padding[3]), bounds.max - Vec2(padding[2], padding[1])};
}

void GroupLayout::FitTo(int axis, float length) const {
  if (!fit) return;
  RectTransform& rect = GetNode().GetRect();
  Vec2 size = rect.Size();
  // Opposite sides lie two apart in the padding: 0 and 2 for the width, 1 and 3 for the height.
  size[axis] = length + padding[axis] + padding[axis + 2];
  Resize(rect, size);
}

void GridLayout::Apply() {
  const auto& items = GatherItems();
  const int count = static_cast<int>(items.size());
  const Vec2 step = cellSize + spacing;
  // A row has one gap less than cells, hence the added gap: a width of 320 with cells of 100 and
  // gaps of 10 gives 330 / 110, or 3. The tolerance keeps rounding from making that 2.
  const float fitting = (Room().Size().x + spacing.x + kTolerance) / std::max(step.x, 1.f);
  const int perRow = columns > 0 ? columns : std::max(static_cast<int>(fitting), 1);
  // The rows are rounded up: 7 items at 3 a row need 3. A single short row counts only the cells
  // it has, so it is aligned by its true width.
  const Vec2 block{SpanOf(std::min(count, perRow), cellSize.x, spacing.x),
                   SpanOf((count + perRow - 1) / perRow, cellSize.y, spacing.y)};
  FitTo(1, block.y);

  // Read again, since FitTo may have changed the height.
  const Rect room = Room();
  const Vec2 first = room.min + (room.Size() - block) * align + Vec2(0, block.y - cellSize.y);
  for (int i = 0; i < count; ++i) {
    Resize(*items[i], cellSize);
    PlaceAt(*items[i], first + step * Vec2(i % perRow, -(i / perRow)));
  }
}

void GridLayout::Expose(Fields& fields) {
  GroupLayout::Expose(fields);
  fields("cellSize", cellSize);
  fields("spacing", spacing);
  fields("columns", columns);
}

void LineLayout::Apply() {
  const auto& items = GatherItems();
  // Starts one gap short to make up for the one added after the last item: three items of 50 with
  // gaps of 10 come to 170.
  float length = items.empty() ? 0 : -spacing;
  for (const RectTransform* item : items) length += item->Size()[_axis] + spacing;
  FitTo(_axis, length);

  const Rect room = Room();
  const float start = room.min[_axis] + (room.Size()[_axis] - length) * align[_axis];
  float used = 0;
  for (const RectTransform* item : items) {
    const Vec2 size = item->Size();
    Vec2 corner = room.min + (room.Size() - size) * align;
    // Rows grow from the left and columns down from the top. In a column of length 170 with items
    // of 50 and gaps of 10, the corners lie at 120, 60 and 0.
    corner[_axis] = start + (_axis == 0 ? used : length - used - size.y);
    PlaceAt(*item, corner);
    used += size[_axis] + spacing;
  }
}

void LineLayout::Expose(Fields& fields) {
  GroupLayout::Expose(fields);
  fields("spacing", spacing);
}

void TextFitter::Apply() {
  auto& label = GetNode().Get<Text>();
  RectTransform& rect = GetNode().GetRect();
  // The width comes first, since the height follows from how the text wraps in it.
  if (width) Resize(rect, {label.PreferredWidth(), rect.Size().y});
  if (height) Resize(rect, {rect.Size().x, label.PreferredHeight()});
}

void TextFitter::Expose(Fields& fields) {
  fields("width", width);
  fields("height", height);
}

void CoverFitter::Apply() {
  Node& node = GetNode();
  const RectTransform* parent = node.Parent() ? node.Parent()->FindRect() : nullptr;
  RectTransform& rect = node.GetRect();
  const Vec2 size = rect.Size();
  if (!parent || size.x <= 0 || size.y <= 0) return;
  const Vec2 room = parent->Size();
  // The larger ratio covers both sides: 100 by 50 in a parent of 200 by 200 grows by 4 to 400 by
  // 200. An empty size has no shape to keep and would divide by zero, hence the early return.
  Resize(rect, size * std::max(room.x / size.x, room.y / size.y));
}

}  // namespace engine
