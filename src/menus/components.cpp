/*
 * Registers the menus' component classes with the engine, each under a string equal to its class
 * name. The strings are plain literals, so renaming a class leaves its entry as it was, and a
 * mistyped one still compiles. A new menu component that is to be found by name needs its header
 * above and a line below, where the entries stand in alphabetical order.
 */
#include "menus/components.h"

#include "menus/common/chosen_hero.h"
#include "menus/common/item_counter.h"
#include "menus/equipment/equipage.h"
#include "menus/levels/level_check.h"
#include "menus/levels/level_hard_area.h"
#include "menus/levels/level_list.h"
#include "menus/main_menu/info_base.h"
#include "menus/main_menu/option_info.h"
#include "menus/main_menu/run_preview.h"
#include "menus/roles/role_check.h"
#include "menus/roles/role_list.h"
#include "menus/settings/setting.h"
#include "menus/talents/talent.h"
#include "menus/welcome/login_page.h"
#include "menus/welcome/welcome.h"

namespace menus {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Add<ChosenHero>("ChosenHero");
  registry.Add<Equipage>("Equipage");
  registry.Add<InfoBase>("InfoBase");
  registry.Add<ItemCounter>("ItemCounter");
  registry.Add<LevelCheck>("LevelCheck");
  registry.Add<LevelHardArea>("LevelHardArea");
  registry.Add<LevelList>("LevelList");
  registry.Add<LoginPage>("LoginPage");
  registry.Add<OptionInfo>("OptionInfo");
  registry.Add<RoleCheck>("RoleCheck");
  registry.Add<RoleList>("RoleList");
  registry.Add<RunPreview>("RunPreview");
  registry.Add<Setting>("Setting");
  registry.Add<Talent>("Talent");
  registry.Add<Welcome>("Welcome");
}

}  // namespace menus
