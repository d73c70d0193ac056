/*
 * A touched drop becomes a reward in three steps: OnTriggerBegin reads its name and finds the
 * table row, Pull flies it towards the hero, and the landing applies the reward and recycles the
 * node. The row is looked up at the touch, so a drop with an unknown id never starts to fly.
 * Boosts among the rewards raise an attribute of the hero and leave a task behind that lowers it
 * again.
 */
#include "battle/hero/player_get_goods.h"

#include "battle/arena.h"
#include "battle/enemies/drops.h"
#include "battle/hero/player_info.h"
#include "engine/physics/collider.h"
#include "engine/tween/motions.h"
#include "foundation/utils/parse.h"
#include "gamedata/save/data_base.h"
#include "gamedata/tables/config_manager.h"
#include "shell/resources/resource_manager.h"
#include "shell/ui/tips_manager.h"
#include "shell/ui/ui_manager.h"

using PlanTable::ConfigManager::GetConfigById;
using UtilsExtend::TryParse;

namespace {

constexpr float kPullSeconds = 0.3f;
constexpr float kPullShare = 0.6f;  // Of the way to the hero.
constexpr float kBoostMills = 300'000;

void Keep(const PlanTable::Equip& piece) {
  ExtentOfTips::Fly("获得 " + piece.Name + "x1");
  DataBase::AddEquipage(EquipSlots::GetType(piece.StdMode), piece.Id);
}

}  // namespace

void PlayerGetGoods::OnTriggerBegin(engine::Collider& other) {
  if (other.GetNode().tag != Arena::kDropTag) return;
  const auto parts = engine::Split(other.GetNode().name, '-');
  // The name must split into exactly two parts with a number second: "12-3" passes, while "12" and
  // "12-3-4" are ignored.
  const auto number = parts.size() == 2 ? TryParse<int>(parts[1]) : std::nullopt;
  if (!number) return;

  if (parts[0] == Drops::kEquipage) {
    const auto* piece = GetConfigById<PlanTable::Equip>(*number);
    if (piece) Pull(other, Drops::Address(Drops::kEquipage), [piece] { Keep(*piece); });
  } else if (const auto* item = GetConfigById<PlanTable::Item>(TryParse<int>(parts[0]).value_or(0))) {
    // The first part is the item's id and the second its count, so "12-3" stands for three of item
    // 12.
    Pull(other, Drops::Address(item->Name), [this, item, count = *number] { Apply(*item, count); });
  }
}

void PlayerGetGoods::OnCreate() {
  _playerInfo = GetNode().Get<PlayerInfo>("..");
  _recycleTf = GetNode().Get("../../Recycle");
}

// A drop in flight cannot be touched, so it is never pulled twice.
void PlayerGetGoods::Pull(engine::Collider& drop, std::string address, std::function<void()> apply) {
  drop.SetEnabled(false);
  // The end is fixed at the touch and does not follow the hero: from 0 towards a hero at 10, the
  // drop flies to 6.
  const engine::Vec3 end = engine::Lerp(drop.GetNode().Position(), GetNode().Position(), kPullShare);
  const auto land = [this, drop = engine::Ref<engine::Collider>(drop), address, apply] {
    apply();
    ResourceManager::PutTransform(address, drop->GetNode(), _recycleTf.get());
    // The node is used again for later drops. With its collider left off, the next one could not
    // be picked up.
    drop->SetEnabled(true);
  };
  engine::Move(drop.GetNode(), end, kPullSeconds).OnComplete(this, land);
}

void PlayerGetGoods::Apply(const PlanTable::Item& item, int count) {
  PlayerInfo& hero = *_playerInfo;
  // The run's coefficient applies to gold and diamonds but not to experience. Two items worth 5
  // gold at a coefficient of 3 bring 30.
  const int resources = count * GlobalConfig::ResourceCoefficient;
  // The conditions are independent, so one item can give several rewards at once.
  if (item.AddExp > 0) hero.AddExp(count * item.AddExp);
  if (item.AddGold > 0) hero.UpdateGold(resources * item.AddGold);
  if (item.Dc > 0) Boost(hero.Attribute.AtkCoefficient, item.Dc);
  if (item.AddCriticalDamage > 0) Boost(hero.Attribute.DamageCoefficient, item.AddCriticalDamage);
  if (item.AddGroupStone > 0) hero.UpdateDiamond(resources * item.AddGroupStone);
}

void PlayerGetGoods::Boost(float& coefficient, int percent) {
  coefficient += percent;
  // Each boost takes back its own amount, so overlapping ones add up and end separately: two of 20
  // give 40, then 20, then 0. The task holds a reference to the hero's field, which is why the
  // hero is also its owner.
  UIManager::NewTask(_playerInfo, TaskHelper::Mills(kBoostMills), [&coefficient, percent] { coefficient -= percent; });
}
