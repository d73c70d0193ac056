/*
 * Moves a fixed pool of cells over a long list. Setup sizes the content, makes the cells that are
 * still lacking and gives them the first items. After that each scroll change works out the first
 * item in view, and either moves one cell to the other end or, after a jump, fills the pool again.
 * These steps go by _arrayCurrent, so a cell must get its item through Assign to be found later.
 */
#include "shell/widgets/infinity_scroll_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/fields.h"

using engine::Node;
using engine::Vec2;

namespace {

constexpr int kSpareCells = 2;

std::string CellName(int item) { return "item_" + std::to_string(item); }

}  // namespace

void InfinityScrollView::Setup(int numberItem) {
  _totalNumberItem = std::max(numberItem, 0);
  Setup();
}

void InfinityScrollView::Setup() {
  if (!prefab) return engine::LogWarning("No prefab/Gameobject Item linking");
  if (!_scrollRect) StartUp();

  engine::RectTransform& content = _scrollRect->Content();
  const auto locations = static_cast<float>(std::ssize(list_skip_Index) + _totalNumberItem);
  Vec2 size = content.Size();
  // With items of 50, 100 of them and 2 extra objects make a length of 5100, before the extra
  // length.
  size[Axis()] = std::trunc(locations * ItemSize()) + extraContentLength;
  content.SetSize(size);

  _arrayCurrent.assign(_totalNumberItem, nullptr);
  _cacheOld = -1;  // The cells start again from the first item wherever the list stands, so the next scroll must look.
  for (int i = 0; i < _itemGenerate; ++i) {
    // Cells from an earlier Setup are used again; those beyond a smaller count are hidden, not
    // destroyed.
    if (i == std::ssize(_listItem)) {
      Node& cell = *_listItem.emplace_back(Node::Instantiate(*prefab, &content.GetNode()));
      cell.name = CellName(i);
      cell.SetLocalScale({1, 1, 1});
      Orient(cell);
    }
    _listItem[i]->SetActive(i < _totalNumberItem);
    if (i < _totalNumberItem) Assign(*_listItem[i], i);
  }
  PlaceExtraObjects();
}

// Nothing is filled again when the items that are checked already have their cells, so data that
// changed under them does not show by this call.
void InfinityScrollView::InternalReload() { FixFastReload(GetIndexRejectSkip(GetCurrentIndex())); }

void InfinityScrollView::Reload(Node& cell, int indexReload) {
  // An override must keep this name: FixFastReload takes a cell with another name as not showing
  // its item.
  cell.name = CellName(indexReload);
  cell.SetLocalPosition(GetLocationAppear(BaseOf(&cell), GetLocaltionWithSkip(indexReload)));
  OnFill.Emit(cell, indexReload);
}

void InfinityScrollView::OnScrollChange() {
  if (_arrayCurrent.empty()) return;
  const int first = GetIndexRejectSkip(GetCurrentIndex());
  if (std::exchange(_cacheOld, first) == first || FixFastReload(first)) return;
  // With 5 cells on items 2 to 6, a step to item 3 finds its cell there, and the one of item 2
  // goes to item 7. A step back to item 2 finds none, and the cell of item 7 returns.
  if (CellOf(first)) {
    MoveCell(first - 1, first - 1 + _itemGenerate);
  } else {
    MoveCell(first + _itemGenerate, first);
  }
}

// The cells may lag one item either way, which OnScrollChange makes up for by moving one of them.
bool InfinityScrollView::FixFastReload(int index) {
  const auto isShown = [this](int item) { return CellOf(item) && CellOf(item)->name == CellName(item); };
  // With 5 cells on items 2 to 6, index 3 checks items 4 to 6 and passes; index 4 checks 5 to 7,
  // misses 7 and refills.
  const int end = std::min(index - 1 + _itemGenerate, _totalNumberItem);
  // The last item has none after it to tell by.
  int item = index == _totalNumberItem - 1 ? index : index + 1;
  while (item < end && isShown(item)) ++item;
  if (item >= end || _listItem.empty()) return false;

  std::ranges::fill(_arrayCurrent, nullptr);
  // Near the end the pool is held back so that all its cells have items: 5 cells of 20 items start
  // at 15 for index 18.
  const int start = std::max(std::min(index, _totalNumberItem - _itemGenerate), 0);
  for (int i = 0; i < _itemGenerate && start + i < _totalNumberItem; ++i) Assign(*_listItem[i], start + i);
  return true;
}

int InfinityScrollView::GetCurrentIndex() const {
  if (!_scrollRect || ItemSize() <= 0) return 0;
  // The content moves against the direction of the items, hence the sign. A scroll of 120 over
  // items of 50 gives 2.
  const float offset = -Direction() * _scrollRect->Content().AnchoredPosition()[Axis()];
  return static_cast<int>(std::max(std::min(offset / ItemSize(), static_cast<float>(_totalNumberItem - 1)), 0.f));
}

int InfinityScrollView::GetLocaltionWithSkip(int index) const { return index + SkipsUpTo(index); }

// In front of an extra object that stands before item 0, location 0 would give -1.
int InfinityScrollView::GetIndexRejectSkip(int index) const { return std::max(index - SkipsUpTo(index), 0); }

engine::Vec3 InfinityScrollView::GetLocationAppear(Vec2 initVec, int location) const {
  initVec[Axis()] = Direction() * ItemSize() * static_cast<float>(location);
  return {initVec, 0};
}

void InfinityScrollView::Expose(engine::Fields& fields) {
  fields("prefab", prefab);
  fields("type", type, "Vertical Horizontal");
  fields("verticalType", verticalType, "TopToBottom BottomToTop");
  fields("horizontalType", horizontalType, "LeftToRight RigthToLeft");
  fields("itemGap", itemGap);
  fields("extraContentLength", extraContentLength);
  fields("locationType", locationType, "BaseOnObjectCreate OverrideLocation");
  fields("overrideX", overrideX);
  fields("overrideY", overrideY);
  fields("list_skip_Index", list_skip_Index);
  fields("list_skip_Object", list_skip_Object);
}

void InfinityScrollView::OnCreate() {
  // A caller may have run Setup already, and its count then stands.
  if (!_scrollRect) Setup();
}

// 1 when later items stand further right or up, else -1.
float InfinityScrollView::Direction() const {
  const bool rises =
      Axis() == 0 ? horizontalType == HorizontalType::LeftToRight : verticalType == VerticalType::BottomToTop;
  return rises ? 1 : -1;
}

int InfinityScrollView::SkipsUpTo(int index) const {
  return static_cast<int>(std::ranges::count_if(list_skip_Index, [index](int skip) { return skip <= index; }));
}

Vec2 InfinityScrollView::BaseOf(const Node* cell) const {
  if (locationType == DetemineLocationType::OverrideLocation) return {overrideX, overrideY};
  return cell ? Vec2(cell->LocalPosition()) : Vec2(0, 0);
}

Node* InfinityScrollView::CellOf(int item) const {
  return item >= 0 && item < std::ssize(_arrayCurrent) ? _arrayCurrent[item].get() : nullptr;
}

// Runs once, at the first Setup. The number of cells is fixed here, so a gap set later does not
// change it, and a size given earlier is replaced by the pattern's.
void InfinityScrollView::StartUp() {
  prefab->SetActive(false);
  _scrollRect = GetNode().Get<engine::ScrollView>();
  _scrollRect->onValueChanged.Connect(this, [this](Vec2) { OnScrollChange(); });
  _itemSize = prefab->GetRect().Size()[Axis()];
  // A view of 400 over items of 100 gives 4 cells and the 2 spare ones. The floor of 1 keeps a
  // size of zero from dividing.
  const float inView = _scrollRect->Viewport().Size()[Axis()] / std::max(ItemSize(), 1.f);
  _itemGenerate = static_cast<int>(std::ceil(std::max(inView, 0.f))) + kSpareCells;
}

// Puts the pivot on the side at which the list starts. A reversed list moves the anchors there too.
void InfinityScrollView::Orient(Node& cell) const {
  engine::RectTransform& rect = cell.GetRect();
  const auto atStart = [this](Vec2 fractions) {
    fractions[Axis()] = Direction() > 0 ? 0 : 1;
    return fractions;
  };
  // True for a vertical list that runs upwards and for a horizontal one that runs to the left.
  const bool isReversed = (Direction() > 0) == (type == InfinityType::Vertical);
  if (isReversed) rect.SetAnchors(atStart(rect.AnchorMin()), atStart(rect.AnchorMax()));
  rect.SetPivot(atStart(rect.Pivot()));
}

void InfinityScrollView::PlaceExtraObjects() {
  Node& content = _scrollRect->Content().GetNode();
  int placed = 0;
  for (std::size_t i = 0; i < std::min(list_skip_Index.size(), list_skip_Object.size()); ++i) {
    engine::Ref<Node>& extra = list_skip_Object[i];
    if (!extra) continue;
    // A hidden object is a pattern; one that is hidden only because the whole list is has been copied already.
    if (!extra->IsActive() && !(extra->IsActiveSelf() && extra->Parent() == &content)) {
      extra = Node::Instantiate(*extra, &content);
      extra->SetActive(true);
    }
    extra->SetParent(&content);
    Orient(*extra);
    // With extra objects before items 0 and 5, they stand at locations 0 and 6, and items 0 to 4
    // fill 1 to 5 between them. An index past the count puts the object after the last item.
    const int location = std::min(list_skip_Index[i], _totalNumberItem) + placed++;
    extra->SetLocalPosition(GetLocationAppear(BaseOf(_listItem.front().get()), location));
  }
}

void InfinityScrollView::Assign(Node& cell, int item) {
  _arrayCurrent[item] = cell;
  Reload(cell, item);
}

void InfinityScrollView::MoveCell(int fromItem, int toItem) {
  Node* cell = CellOf(fromItem);
  // At either end of the list there may be no cell to take or no item to give it; the pool then
  // stays as it is.
  if (!cell || toItem >= _totalNumberItem || CellOf(toItem)) return;
  _arrayCurrent[fromItem] = nullptr;
  Assign(*cell, toItem);
}
