/*
 * Polls the save in each late update, and touches the label only when the count has changed.
 */
#include "menus/common/item_counter.h"

#include <string>
#include <utility>

#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "gamedata/save/data_base.h"

void ItemCounter::Expose(engine::Fields& fields) { fields("item", _item); }

void ItemCounter::LateUpdate(float) {
  const std::int64_t count = DataBase::GetItemNumber(_item);
  // An empty _shown differs from every count, so the first update writes even a 0.
  if (std::exchange(_shown, count) != count) GetNode().Get<engine::Text>().SetText(std::to_string(count));
}
