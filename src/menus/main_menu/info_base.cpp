#include "menus/main_menu/info_base.h"

#include "engine/scene/node.h"
#include "menus/levels/level_list.h"
#include "menus/main_menu/option_info.h"
#include "shell/ui/ui_manager.h"

// The menu comes back after each run, which may have unlocked a level.
void InfoBase::OnEnable() { GetNode().Get<LevelList>("Level/List").RefreshList(); }

void InfoBase::OnStart() {
  UIManager::SetUI(GetNode().Get("../.."), UIManager::UIType::Option, false);
  for (engine::Node& child : GetNode().Children()) {
    const bool isTabBar = child.name == "Vertical" || child.name == "Horizantal";
    if (!isTabBar) child.SetActive(child.name == OptionInfo::kFirstTab);
  }
  GetNode().Get<LevelList>("Level/List").InitDefaultDate();
}
