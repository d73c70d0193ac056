#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "foundation/task_helper.h"
#include "gamedata/global_config.h"
#include "shell/resources/resources_loader.h"

class SrcAnimator;

// What everything that takes part in a run shares: the tags of the colliders, the tables' units, the pool and the run's
// timers.
namespace Arena {

inline constexpr std::string_view kHeroTag = "Player";
inline constexpr std::string_view kHeroWeaponTag = "PlayerSkill";
inline constexpr std::string_view kEnemyTag = "Enemy";
inline constexpr std::string_view kEnemyWeaponTag = "EnemyWeapon";
inline constexpr std::string_view kDropTag = "Item";

// The hero and its enemies stand at this depth in the world.
inline constexpr float kDepth = 1;

inline constexpr float kMillsPerSecond = 1000;

// The tables give distances in screen units and most times in milliseconds.
inline float WorldUnits(float screenUnits) { return screenUnits / GlobalConfig::screenWorldRate; }
inline float Seconds(float mills) { return mills / kMillsPerSecond; }

// An instance of the pool, put unturned at the parent's origin. A missing template throws MissingObject.
engine::Node& Take(std::string_view address, engine::Node& parent, engine::Vec3 scale = {1, 1, 1});

// Plays the frames on the node in half a second, which is the pace of nearly every effect.
SrcAnimator& Play(engine::Node& node, const SpriteList& frames, bool loop);

// A repeating task that is cancelled when the run closes.
void AddRunTask(engine::Owner owner, TaskHelper::Mills gap, TaskHelper::RoundAction call);

// A one-shot task that is cancelled when the run closes, for what must not reach into the next.
void AddRunTimeout(engine::Owner owner, TaskHelper::Mills wait, TaskHelper::Action call);

}  // namespace Arena
