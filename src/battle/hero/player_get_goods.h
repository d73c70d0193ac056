#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"
#include "gamedata/tables/world_rows.h"

class PlayerInfo;

// The hero's magnet, on a child of the hero. It pulls in the drops that touch its collider and applies them. A drop's
// name says what it is: "ITEM-COUNT" or "Equipage-ID", by the tables' ids; any other is left lying.
class PlayerGetGoods final : public engine::Component {
 public:
  void OnTriggerBegin(engine::Collider& other) override;

 private:
  void OnCreate() override;
  void Pull(engine::Collider& drop, std::string address, std::function<void()> apply);
  void Apply(const PlanTable::Item& item, int count);
  void Boost(float& coefficient, int percent);

  engine::Ref<PlayerInfo> _playerInfo;
  engine::Ref<engine::Node> _recycleTf;
};
