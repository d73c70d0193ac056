/*
 * Draws what a dying monster leaves and puts it on the ground as a pooled node. The draw comes
 * first, then a lookup in the tables, and only a row that is found leads to a node. The node's
 * name carries what it is worth to whoever picks it up, so its form is a contract with that
 * reader.
 */
#include "battle/enemies/drops.h"

#include <fmt/core.h>

#include "battle/arena.h"
#include "battle/run_sprites.h"
#include "engine/draw/sprite_renderer.h"
#include "foundation/weight_util.h"
#include "gamedata/save/data_base.h"
#include "gamedata/tables/config_manager.h"
#include "shell/ui/extend.h"
#include "shell/ui/ui_manager.h"

namespace Drops {
namespace {

constexpr int kTotalWeight = 1000;
constexpr engine::Vec3 kItemScale{100, 100, 1};
constexpr engine::Vec3 kEquipageScale{60, 60, 1};
constexpr std::string_view kRareDropSound = "物品掉落";

// A pair of item id and count, or the empty text for nothing.
std::string_view DrawItem(const PlanTable::Monster& monster) {
  Weight2Util<std::string_view> draw;
  draw.SetVal(monster.Drop1, monster.Dropweight1);
  if (monster.Drop2.find('#') != std::string::npos) draw.SetVal(monster.Drop2, monster.Dropweight2);
  // Nothing takes the rest of the 1000: with weights of 300 and 100 it gets 600. The two weights
  // must not exceed 1000 together, or the rest would be negative.
  draw.SetVal({}, kTotalWeight - monster.Dropweight2 - monster.Dropweight1);
  return draw.GetOne();
}

}  // namespace

std::string Address(std::string_view itemName) { return fmt::format("item/{}", itemName); }

void DropItem(const PlanTable::Monster& monster, engine::Vec3 position, engine::Node& itemRoot) {
  const auto [id, count] = Extend::SplitAttribute(DrawItem(monster));
  const auto* item = PlanTable::ConfigManager::GetConfigById<PlanTable::Item>(id);
  // A blank draw ends here, before any sound or node.
  if (!item) return;

  if (id == DataBase::synthMaterialId) UIManager::PlayAudioClip(kRareDropSound);
  engine::Node& drop = Arena::Take(Address(item->Name), itemRoot, kItemScale);
  drop.SetPosition(position);
  // Item 12 with a count of 3 is named "12-3".
  drop.name = fmt::format("{}-{}", id, count);
}

void DropEquipage(const PlanTable::Monster& monster, engine::Vec3 position, engine::Node& itemRoot) {
  const PlanTable::Equip* piece = PlanTable::ConfigManager::GetDropEquip(monster.Group);
  if (!piece) return;

  UIManager::PlayAudioClip(kRareDropSound);
  engine::Node& drop = Arena::Take(Address(kEquipage), itemRoot, kEquipageScale);
  drop.SetPosition(position);
  // The piece with id 7 is named "Equipage-7"; it has no count.
  drop.name = fmt::format("{}-{}", kEquipage, piece->Id);
  // One template serves all equipment, so a node from the pool may still show the piece of its
  // last use.
  drop.Get<engine::SpriteRenderer>().sprite = RunSprites::Gear(piece->Looks);
}

}  // namespace Drops
