/*
 * Turns names into sprites by two routes: single images, whose path is built here, and sprites
 * picked out of an atlas. The functions hold no state, so each call asks the loader again.
 */
#include "menus/common/menu_art.h"

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "shell/resources/resources_loader.h"

namespace MenuArt {

using engine::Ref;
using engine::Sprite;

Ref<Sprite> Option(std::string_view name) {
  return ResourcesLoader::Load<Sprite>(fmt::format("Image_p/Option/{}", name));
}

Ref<Sprite> Gear(std::string_view looks) { return ResourcesLoader::LoadAtlasSprite("etc_p/Weapon", looks); }

// A frame's file name is just its tier: 3 loads "Image_p/Option/3".
Ref<Sprite> TierFrame(int tier) { return Option(std::to_string(tier)); }

Ref<Sprite> SkillIcon(std::string_view name) { return ResourcesLoader::LoadAtlasSprite("etc_p/SkillIcon", name); }

Ref<Sprite> TalentIcon(std::string_view name) {
  return ResourcesLoader::Load<Sprite>(fmt::format("Image_p/Talent/{}", name));
}

void LightButton(const engine::Node& button, bool isLit) {
  button.Get<engine::Image>().sprite = Option(isLit ? "btn4_enable" : "btn4_disable");
}

}  // namespace MenuArt
