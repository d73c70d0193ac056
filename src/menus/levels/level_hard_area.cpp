/*
 * Turns the difficulty toggles into the level that will be played. Init takes a map from its card,
 * opens or locks the toggles and switches one on; the handler that OnCreate connected then leads
 * to Select, which writes the level to GlobalConfig and the save and updates the card.
 */
#include "menus/levels/level_hard_area.h"

#include "engine/scene/node.h"
#include "engine/widgets/toggle.h"
#include "foundation/utils/parse.h"
#include "gamedata/global_config.h"
#include "gamedata/save/data_base.h"
#include "gamedata/tables/config_manager.h"
#include "menus/levels/level_check.h"
#include "shell/ui/extend.h"

namespace {

using engine::Node;
using engine::Toggle;
using PlanTable::ConfigManager::GetLevelById;

int KindOf(const Node& hardToggle) { return UtilsExtend::Parse<int>(hardToggle.name); }

}  // namespace

void LevelHardArea::Init(LevelCheck& levelCheck, const PlanTable::Level& level) {
  _sound.Reset();
  _levelCheck = levelCheck;
  _levelId = level.LevelId;
  // A map not seen before starts at difficulty 1; try_emplace leaves an existing entry, say 3, as
  // it is.
  const int rememberedKind = _isInitMap.try_emplace(_levelId, 1).first->second;
  for (const Node& child : GetNode().Children()) {
    DisableToggle(*GetLevelById(_levelId, KindOf(child)), child);
    if (KindOf(child) != rememberedKind) continue;
    // It may be on already, for another map.
    child.Get<Toggle>().SetOn(false);
    child.Get<Toggle>().SetOn(true);
  }
}

void LevelHardArea::OnCreate() {
  for (const Node& child : GetNode().Children()) {
    child.Get<Toggle>().onValueChanged.Connect(this, [this, kind = KindOf(child)](bool isOn) {
      // While no map is set there is no level to look up.
      if (isOn && _levelId > 0) Select(kind);
    });
  }
}

void LevelHardArea::Select(int kind) {
  _sound.Play();
  const PlanTable::Level& level = *GetLevelById(_levelId, kind);
  GlobalConfig::Level = &level;
  DataBase::GetRoleData().CheckLevelId = _levelId;
  DataBase::GetRoleData().CheckLevelKind = kind;
  _levelCheck->UpdatePassAndXing(level);
  Remember(level);
}

void LevelHardArea::DisableToggle(const PlanTable::Level& level, const Node& hardToggle) {
  // Here both parts count: a kind of 2 and a map of 5 open the toggle once map 5 is passed at
  // difficulty 2.
  const auto [kind, map] = Extend::SplitAttribute(level.Unlock);
  const bool isOpen = level.Unlock.empty() || DataBase::GetLevelIsPass(map, kind);
  hardToggle.Get<Toggle>().SetEnabled(isOpen);
  if (Node* lock = hardToggle.Find("Background/Disable")) lock->SetActive(!isOpen);
  if (Node* checkmark = hardToggle.Find("Background/Checkmark")) checkmark->SetActive(isOpen);
}
