/*
 * Ties each kind of picture in a run to its atlas, so that callers pass a sprite's name and no
 * path. Nothing is kept here; each call goes on to ResourcesLoader.
 */
#pragma once

#include <string_view>

#include "shell/resources/resources_loader.h"

// The sprites that a run shows, by the names that the tables give them.
namespace RunSprites {

using Sprite = engine::Ref<engine::Sprite>;

inline Sprite Skill(std::string_view name) { return ResourcesLoader::LoadAtlasSprite("etc_p/SkillIcon", name); }
// The upgrade cards look a book up by its Name but a weapon by its Icon, so renaming a book's row
// also changes the sprite it asks for.
inline Sprite Book(std::string_view name) { return ResourcesLoader::LoadAtlasSprite("etc_p/MagicBookIcon", name); }
inline Sprite Gear(std::string_view name) { return ResourcesLoader::LoadAtlasSprite("etc_p/Weapon", name); }
inline Sprite Combat(std::string_view name) { return ResourcesLoader::LoadAtlasSprite("etc_p/Combat", name); }
inline Sprite Monster(std::string_view name) { return ResourcesLoader::LoadAtlasSprite("Monster_p/Monster", name); }
inline Sprite Map(std::string_view name) { return ResourcesLoader::LoadAtlasSprite("Map_p/Map", name); }

}  // namespace RunSprites
