#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "gamedata/tables/world_rows.h"

// Moves one shot of a monster, and returns it to the pool when its life is over or it has touched the hero. Its delay
// and its life stand still while the run does. Delays are in milliseconds.
class MonsterWeaponMotor final : public engine::Component {
 public:
  // Binds it to its pool and forgets its last flight. One of the motions follows.
  void Init(engine::Node& recycleTf, std::string_view tfAddress);

  // Straight over the monster's range.
  void StartMove(const PlanTable::Monster& monster, engine::Vec2 direction);
  void JinLeiZhenMove(const PlanTable::Monster& monster, engine::Vec2 vector) { StartMove(monster, vector); }
  void MoFaDanMove(const PlanTable::Monster& monster, engine::Vec2 direction, int delayTime);

  // Out, clockwise round its start by so many degrees, and back.
  void LongJuanFengMove(const PlanTable::Monster& monster, engine::Vec2 direction, float angle);

  // In an arc, which bends the other way in every second circle.
  void HanBingDanMove(const PlanTable::Monster& monster, engine::Vec2 direction, int delayTime, int circle);

  void OnTriggerBegin(engine::Collider& other) override;

 private:
  enum class Motion { None, Straight, Circling, Arc };

  // Times are the seconds that are left.
  struct Flight {
    Motion motion = Motion::None;
    float delayTime = 0;
    float aliveTime = 0;
    float moveTime = 0;  // Until a tornado starts to circle.
    float rotateTime = 0;
    float moveSpeed = 0;    // World units a second.
    float rotateSpeed = 0;  // Degrees a second.
    engine::Vec2 direction{0, 0};
    engine::Vec2 endPos{0, 0};  // The centre of the circle, or the end of the arc.
    float distanceToEnd = 0;    // At the start of the arc, in whole world units.
    float arcDir = 1;
  };

  void Update(float seconds) override;
  engine::Vec2 Circle(engine::Vec2 position, float seconds);
  void Bend(engine::Vec2 position);
  void ReturnToPool();

  Flight _flight;
  engine::Ref<engine::Node> _recycleTf;
  std::string _tfAddress;
};
