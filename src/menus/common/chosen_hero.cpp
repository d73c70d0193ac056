/*
 * Whenever the figure is enabled, gives it the chosen role's weapon sprite, and leaves the sprite
 * alone while no role is chosen.
 */
#include "menus/common/chosen_hero.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "gamedata/global_config.h"
#include "menus/common/menu_art.h"

void ChosenHero::OnEnable() {
  if (!GlobalConfig::RoleInformation) return;
  GetNode().Get<engine::Image>("Weapon").sprite = MenuArt::Gear(GlobalConfig::RoleInformation->WeaponLooks);
}
