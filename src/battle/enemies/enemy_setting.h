#pragma once

#include <string_view>

#include "engine/scene/node.h"

class GameInfo;
class PlayerInfo;

// The two kinds of enemy. A kind's name is that of its template, and the start of its enemies' names.
enum class MonsterType { Ordinary = 0, Boss = 1 };

constexpr std::string_view NameOf(MonsterType type) { return type == MonsterType::Boss ? "Boss" : "Ordinary"; }
constexpr std::string_view AddressOf(MonsterType type) {
  return type == MonsterType::Boss ? "enemy/Boss" : "enemy/Ordinary";
}

// What an enemy needs of the run that it is spawned into.
struct EnemySetting {
  engine::Ref<PlayerInfo> playerInfo;
  engine::Ref<GameInfo> gameInfo;
  engine::Ref<engine::Node> itemRoot;    // The parent of its drops.
  engine::Ref<engine::Node> weaponRoot;  // The parent of its shots.
  engine::Ref<engine::Node> recycleTf;
};
