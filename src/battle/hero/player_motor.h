#pragma once

#include <array>
#include <string>
#include <unordered_set>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace engine {
class SpriteRenderer;
}
class CameraMove;
class MapMove;
class PlayerInfo;
class SpaceMapMove;

// The hero's body: it walks by the stick, dashes, takes the scenery and the camera along, and feels what touches it.
class PlayerMotor final : public engine::Component {
 public:
  // One frame of the stick.
  void StartMove(engine::Vec2 direction);

  // Starts a dash to a point of the world. Like the stick, it ends the wait after a choice or a revive.
  void MoveToTarget(engine::Vec2 target);

  void StopInjuredAnim();

  // The x of the last step; 1 before the first.
  float Direction() const { return _direction; }

  void OnTriggerBegin(engine::Collider& other) override;

  engine::Vec2 Dir{0, 0};           // The last direction of the stick.
  engine::Vec3 pos{0, 0, 0};        // Where the stick last brought the hero.
  engine::Vec3 targetPos{0, 0, 0};  // The end of the dash; the origin stands for none.

 private:
  // A sprite of the body, and the loop that reddens it.
  struct Limb {
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::Tween> flash;
  };

  void OnStart() override;
  void LateUpdate(float seconds) override;
  void MoveTo(engine::Vec3 position);

  // Each tells whether the hero felt it.
  bool TouchEnemy(const engine::Node& enemy);
  bool TouchShot(const engine::Node& shot);
  void Flash();

  engine::Ref<PlayerInfo> _playerInfo;
  engine::Ref<MapMove> _nearStrip;
  engine::Ref<MapMove> _farStrip;
  engine::Ref<SpaceMapMove> _ground;
  engine::Ref<CameraMove> _cameraMove;
  engine::Ref<engine::Node> _hitEffectRoot;
  engine::Ref<engine::Node> _recycleTf;
  std::array<Limb, 3> _limbs;
  std::unordered_set<std::string> _enemyNameDictionary;  // Those that have touched it lately.
  float _direction = 1;
};
