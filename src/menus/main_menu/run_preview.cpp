/*
 * Fills the start panel once after it is enabled, from the role and level held in GlobalConfig.
 * Both must be set by then, as they are dereferenced; the role goes to the stage, the level with
 * its stars and bosses to the board.
 */
#include "menus/main_menu/run_preview.h"

#include <fmt/core.h>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gamedata/global_config.h"
#include "gamedata/tables/config_manager.h"
#include "menus/common/menu_art.h"
#include "menus/levels/level_check.h"
#include "shell/resources/resources_loader.h"

namespace {

using engine::Image;
using engine::Node;
using engine::Text;

void ShowRole(const Node& stage, const PlanTable::RoleInformation& role) {
  stage.Get<Text>("Name/Text").SetText(role.Name);
  stage.Get<Text>("Skill").SetText(fmt::format("初始技能：{}", role.StartingSkills));
}

void ShowLevel(const Node& board, const PlanTable::Level& level) {
  board.Get<Image>("Map").sprite = MenuArt::Option(level.Thumb);
  board.Get<Text>("Name").SetText(fmt::format("第{}关 {}", level.LevelId, level.Name));
  LevelCheck::ShowStars(board.Get("XingBase"), level.Kind);
  // Boss01 goes to child 0 of "Bosses" and Boss03 to child 2, so the node needs three children.
  for (int place = 0; const int id : {level.Boss01, level.Boss02, level.Boss03}) {
    const auto* boss = PlanTable::ConfigManager::GetConfigById<PlanTable::Monster>(id);
    board.Get("Bosses").Child(place++).Get<Image>("Icon").sprite =
        ResourcesLoader::LoadAtlasSprite("Monster_p/Monster", boss->Image);
  }
}

}  // namespace

void RunPreview::LateUpdate(float) {
  // Ends the late pass until the next OnEnable, so the texts and sprites are not set again in
  // later frames.
  SetRunning(engine::FramePass::Late, false);
  ShowRole(GetNode().Get("Stage"), *GlobalConfig::RoleInformation);
  ShowLevel(GetNode().Get("Board"), *GlobalConfig::Level);
}
