#include "menus/common/menu_art.h"

#include <fmt/core.h>

#include "shell/resources/resources_loader.h"

namespace MenuArt {

using engine::Ref;
using engine::Sprite;

Ref<Sprite> Option(std::string_view name) {
  return ResourcesLoader::Load<Sprite>(fmt::format("Image_p/Option/{}", name));
}

Ref<Sprite> Gear(std::string_view looks) { return ResourcesLoader::LoadAtlasSprite("etc_p/Weapon", looks); }

Ref<Sprite> SkillIcon(std::string_view name) { return ResourcesLoader::LoadAtlasSprite("etc_p/SkillIcon", name); }

Ref<Sprite> TalentIcon(std::string_view name) {
  return ResourcesLoader::Load<Sprite>(fmt::format("Image_p/Talent/{}", name));
}

}  // namespace MenuArt
