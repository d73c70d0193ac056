/*
 * The hero moves in two ways: StartMove takes one step for each call of the stick, and
 * MoveToTarget sets a point that LateUpdate then approaches frame by frame. Both end in MoveTo,
 * which gives the scenery, the node and the camera the same position. Touches arrive in
 * OnTriggerBegin, which drops those that do not count and passes the rest to TouchEnemy or
 * TouchShot. The body flashes only if one of these reports that the touch was felt.
 */
#include "battle/hero/player_motor.h"

#include <cmath>

#include "battle/arena.h"
#include "battle/enemies/enemy_rules.h"
#include "battle/enemies/enemy_status_info.h"
#include "battle/hero/player_info.h"
#include "battle/scenery/camera_move.h"
#include "battle/scenery/map_move.h"
#include "battle/scenery/space_map_move.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/tween/motions.h"
#include "foundation/utils/parse.h"
#include "gamedata/tables/config_manager.h"
#include "shell/resources/resource_manager.h"
#include "shell/ui/src_animator.h"
#include "shell/ui/ui_manager.h"
#include "shell/ui/utils.h"

using engine::Node;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr Vec3 kNoDash{0, 0, 0};
constexpr float kDashRate = 3;         // The share of the way that a dash would cover in a second.
constexpr float kDashEndDistance = 1;  // World units.
constexpr float kFarStripSpeed = 0.5f;
constexpr float kContactMemoryMills = 200;
constexpr float kFlashLoopSeconds = 0.5f;
constexpr float kFlashMills = 1000;
constexpr std::string_view kHitEffectAddress = "hitEffect";

}  // namespace

// The scenery moves first, by the speed and the place of the step before.
void PlayerMotor::StartMove(Vec2 direction) {
  // This comes before the test for a pause because it can end the wait. The other way round, the
  // push that resumes the run would be lost.
  _playerInfo->StartGame();
  // Each position is built on the one before, so a single step that is not a number would spoil
  // all that follow.
  if (GlobalConfig::IsPause || std::isnan(direction.x) || std::isnan(direction.y)) return;

  Dir = direction;
  _direction = direction.x;
  _nearStrip->OnPlayerMove(direction);
  _farStrip->OnPlayerMove(direction);
  _ground->Move();

  const float speed = Arena::WorldUnits(_playerInfo->Attribute.GetNumber(PlayerAttribute::Type::MoveSpeed));
  _nearStrip->speed = speed;
  // The far strip moves at half the speed of the near one, which gives the scenery depth.
  _farStrip->speed = speed * kFarStripSpeed;
  // At a speed of 5 and a frame of 0.02 seconds, a full push moves the hero by 0.1.
  pos = GetNode().Position() + Vec3(direction * engine::Time().delta * speed, 0);
  MoveTo(pos);
}

void PlayerMotor::MoveToTarget(Vec2 target) {
  _playerInfo->StartGame();
  if (!GlobalConfig::IsPause) targetPos = {target, Arena::kDepth};
}

void PlayerMotor::StopInjuredAnim() {
  for (const Limb& limb : _limbs) {
    // The loops do not exist before OnStart, and a call that comes earlier does nothing.
    if (limb.flash) limb.flash->Pause();
  }
}

void PlayerMotor::OnTriggerBegin(engine::Collider& other) {
  const Node& node = other.GetNode();
  const bool isEnemy = node.tag == Arena::kEnemyTag;
  // AbsorbHit stands last because it uses up a shield. A touch during a pause, or by something
  // that is neither an enemy nor a shot, must not cost one.
  if (GlobalConfig::IsPause || (!isEnemy && node.tag != Arena::kEnemyWeaponTag) || _playerInfo->AbsorbHit()) return;
  if (isEnemy ? TouchEnemy(node) : TouchShot(node)) Flash();
}

void PlayerMotor::OnStart() {
  const Node& node = GetNode();
  _playerInfo = node.Get<PlayerInfo>();
  _nearStrip = Utils::GetCanvas().Get<MapMove>("Game/Map/1");
  _farStrip = Utils::GetCanvas().Get<MapMove>("Game/Map/2");
  _ground = node.Get<SpaceMapMove>("../Map");
  _hitEffectRoot = node.Get("hitAnimRoot");
  _recycleTf = node.Get("../Recycle");
  if (const auto* camera = engine::Camera::FindMain()) _cameraMove = camera->GetNode().Find<CameraMove>();

  // One clearing serves all enemies, so an entry lasts 200 milliseconds at most: an enemy noted
  // 150 after a clearing is forgotten 50 later.
  UIManager::NewRoundTask(this, TaskHelper::Mills(kContactMemoryMills), [this](auto) { _enemyNameDictionary.clear(); });
  const auto limb = [&node](std::string_view name) -> Limb {
    auto& sprite = node.Get<engine::SpriteRenderer>(name);
    // The loop is made once and paused at once, so Flash only has to let it run.
    return {sprite, engine::Tint(sprite, engine::kRed, kFlashLoopSeconds).SetLoops(engine::Tween::kEndless).Pause()};
  };
  _limbs = {limb("Bg"), limb("Icon"), limb("Hand")};
}

// A dash goes on through a pause. The ground wraps under it, or dashes without a step between would leave it behind.
void PlayerMotor::LateUpdate(float seconds) {
  if (targetPos == kNoDash) return;
  // Each frame covers a share of what is left, so the dash slows down: at 0.02 seconds the share
  // is 6 percent, and of 100 units it takes 6, then 5.64.
  const Vec3 position = engine::Lerp(GetNode().Position(), targetPos, seconds * kDashRate);
  MoveTo(position);
  _ground->Move();
  // The steps keep shrinking, so the dash is called done within one unit of its end and leaves
  // that rest untravelled.
  if (glm::distance(targetPos, position) < kDashEndDistance) targetPos = kNoDash;
}

void PlayerMotor::MoveTo(Vec3 position) {
  _nearStrip->Offset = _farStrip->Offset = position.x;
  _ground->Offset = position;
  GetNode().SetPosition(position);
  if (_cameraMove) _cameraMove->OnMove(position);
}

bool PlayerMotor::TouchEnemy(const Node& enemy) {
  // An enemy already noted does no harm until the next clearing, or one that jitters at the edge
  // would strike again with each new contact.
  if (!_enemyNameDictionary.insert(enemy.name).second) return false;
  _playerInfo->HarmByEnemyName(enemy.Get<EnemyStatusInfo>().GetAtk());
  return true;
}

// A shot is named by its monster. Its damage arrives when its burst has played.
bool PlayerMotor::TouchShot(const Node& shot) {
  const int monsterId = UtilsExtend::TryParse<int>(shot.name).value_or(0);
  const auto* monster = PlanTable::ConfigManager::GetConfigById<PlanTable::Monster>(monsterId);
  // A name that is no number becomes id 0. Without a row for the id the shot is not felt.
  if (!monster) return false;

  // The attack is worked out now and carried by value, so the landing does not need the shot's
  // node any more.
  const float atk = EnemyRules::Atk(*monster, *GlobalConfig::Level);
  const SpriteList frames =
      monster->HitEffect.empty() ? nullptr : ResourcesLoader::LoadAtlas("EnemySkill_p/" + monster->HitEffect);
  // Without a burst to wait for, the damage arrives at once.
  if (!frames || frames->empty()) {
    _playerInfo->HarmByEnemyName(atk);
    return true;
  }

  const engine::Ref<Node> burst = Arena::Take(kHitEffectAddress, *_hitEffectRoot);
  const auto land = [this, burst, atk] {
    ResourceManager::PutTransform(kHitEffectAddress, *burst, _recycleTf.get());
    // The pause and the invincibility are tested here, at the landing, and not when the shot
    // touched.
    _playerInfo->HarmByEnemyName(atk);
  };
  Arena::Play(*burst, frames, false).OnComplete(this, land, true);
  return true;
}

void PlayerMotor::Flash() {
  // The limbs start and stop together, so the first one speaks for all. A touch during a flash
  // brings no second sound and does not prolong it.
  if (!_limbs[0].flash || _limbs[0].flash->IsPlaying()) return;
  UIManager::PlayAudioClip("怪物攻击");
  for (const Limb& limb : _limbs) limb.flash->Play();
  UIManager::NewTask(this, TaskHelper::Mills(kFlashMills), [this] {
    StopInjuredAnim();
    // Pausing leaves each sprite in whatever shade of red it had reached, so its own colour has to
    // be put back.
    for (const Limb& limb : _limbs) limb.sprite->color = engine::kWhite;
  });
}
