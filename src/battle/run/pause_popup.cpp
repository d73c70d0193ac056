/*
 * Fills the pause popup with the grade, the progress and the hero's weapons, and passes its three
 * buttons on as signals, so that the receiver decides what follows.
 */
#include "battle/run/pause_popup.h"

#include <fmt/core.h>

#include "battle/hero/player_info.h"
#include "battle/run_sprites.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/utils/nodes.h"
#include "gamedata/global_config.h"
#include "shell/ui/utils.h"

void PausePopup::Fill(const PlayerInfo& hero, int waves, int lastBossWave) {
  const engine::Node& popup = GetNode().Get("PopUp");
  // With 3 waves counted and the last boss due on wave 20, the progress reads 3/20.
  popup.Get<engine::Text>("Schedule")
      .SetText(fmt::format("等级:{}          当前进度:{}/{}", GlobalConfig::Grade, waves, lastBossWave));

  int index = 0;
  for (const auto& owned : hero.SkillDic()) {
    // Each call returns the index for the next weapon's entry.
    index = UtilsExtend::ReloadViewListWithOldChild(popup.Get("SkillList/Content"), index, [&](engine::Node& entry) {
      entry.Get<engine::Image>("Icon").sprite = RunSprites::Skill(owned.second->Name);
    });
  }
}

void PausePopup::OnCreate() {
  const engine::Node& popup = GetNode().Get("PopUp");
  Utils::Btn(this, popup.Get("Continue"), [this] { onContinue.Emit(); });
  Utils::Btn(this, popup.Get("Restart"), [this] { onRestart.Emit(); });
  Utils::Btn(this, popup.Get("QuitGame"), [this] { onQuit.Emit(); });
}
