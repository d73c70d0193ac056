#pragma once

#include <string_view>

#include "engine/assets/asset.h"
#include "engine/scene/node.h"

// The sprites that the menus pick by a name from the tables. One that is missing is logged and comes back empty.
namespace MenuArt {

// Frames, cards and buttons.
engine::Ref<engine::Sprite> Option(std::string_view name);

// Equipment, the roles' weapons and the synthesis stone, by their `Looks`.
engine::Ref<engine::Sprite> Gear(std::string_view looks);

engine::Ref<engine::Sprite> TierFrame(int tier);
engine::Ref<engine::Sprite> SkillIcon(std::string_view name);
engine::Ref<engine::Sprite> TalentIcon(std::string_view name);

// Makes a button gold, or grey.
void LightButton(const engine::Node& button, bool isLit);

}  // namespace MenuArt
