#pragma once

#include <string>

#include "gamedata/tables/skill_rows.h"
#include "shell/resources/resources_loader.h"

// How a weapon looks and sounds, which is the same at all its levels. It is looked up once, since a crowd takes
// thousands of hits a second.
struct WeaponArt {
  // An effect: its address in the pool, and its frames.
  struct Stage {
    std::string address;
    SpriteList frames;
  };

  static const WeaponArt& Of(const PlanTable::SkillDetail& weapon);

  std::string effectName;  // The category, by which an enemy knows what has hit it.
  std::string sound;
  Stage effect;
  Stage impact;          // Only for a weapon of two stages.
  SpriteList hitFrames;  // Null for a weapon whose hits show nothing.
};
