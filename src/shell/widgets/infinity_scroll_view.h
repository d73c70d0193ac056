#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/widgets/scroll_view.h"

enum class InfinityType { Vertical, Horizontal };
enum class VerticalType { TopToBottom, BottomToTop };
enum class HorizontalType { LeftToRight, RigthToLeft };
enum class DetemineLocationType { BaseOnObjectCreate, OverrideLocation };

// Shows a long list of equal items in the scroll view on its node with only enough cells to cover the viewport, plus
// two. A cell that leaves one end moves to the other, is named "item_N" after its new item, and is filled again.
//
// Set OnFill and the gap, call Setup with the count, then InternalReload to show the current position. A template gives
// the public settings under their own names.
class InfinityScrollView : public engine::Component {
 public:
  engine::Signal<engine::Node&, int> OnFill;  // The cell and its item.

  // The pattern of the cells. They are placed from the content's pivot, which lies where the list starts.
  engine::Ref<engine::Node> prefab;
  InfinityType type = InfinityType::Vertical;
  VerticalType verticalType = VerticalType::TopToBottom;
  HorizontalType horizontalType = HorizontalType::LeftToRight;
  float itemGap = 0;
  float extraContentLength = 0;

  // Where cells stand across the list: where the pattern does, or at the override.
  DetemineLocationType locationType = DetemineLocationType::BaseOnObjectCreate;
  float overrideX = 0;
  float overrideY = 0;

  // Extra objects such as headers, and the items before which they stand. Each takes the room of one item.
  std::vector<int> list_skip_Index;
  std::vector<engine::Ref<engine::Node>> list_skip_Object;

  // From one item to the next, gap included; the setter takes the size without it.
  float ItemSize() const { return _itemSize + itemGap; }
  void SetItemSize(float size) { _itemSize = size; }
  int ItemGenerate() const { return _itemGenerate; }
  int TotalNumberItem() const { return _totalNumberItem; }

  // Sizes the content and fills the cells with the first items.
  void Setup(int numberItem);
  void Setup();
  void InternalReload();

  // Names, places and fills one cell.
  virtual void Reload(engine::Node& cell, int indexReload);

  // Keeping the cells under the viewport. FixFastReload answers whether it had to refill them all.
  void OnScrollChange();
  bool FixFastReload(int index);

  // A location counts the extra objects too, an index only the items. GetCurrentIndex is the first location in view.
  int GetCurrentIndex() const;
  int GetLocaltionWithSkip(int index) const;
  int GetIndexRejectSkip(int index) const;
  engine::Vec3 GetLocationAppear(engine::Vec2 initVec, int location) const;

  void Expose(engine::Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  int Axis() const { return type == InfinityType::Horizontal ? 0 : 1; }
  float Direction() const;
  int SkipsUpTo(int index) const;
  engine::Vec2 BaseOf(const engine::Node* cell) const;
  engine::Node* CellOf(int item) const;

  void StartUp();
  void Orient(engine::Node& cell) const;
  void PlaceExtraObjects();
  void Assign(engine::Node& cell, int item);
  void MoveCell(int fromItem, int toItem);

  engine::Ref<engine::ScrollView> _scrollRect;
  float _itemSize = 0;
  int _itemGenerate = 10;  // How many cells there are.
  int _totalNumberItem = 100;
  std::vector<engine::Ref<engine::Node>> _listItem;      // The cells, in the order of their creation.
  std::vector<engine::Ref<engine::Node>> _arrayCurrent;  // For each item, the cell that shows it.
  int _cacheOld = -1;                                    // The first item in view at the last scroll change.
};
