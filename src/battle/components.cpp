/*
 * Enters the battle layer's components in the registry under the names by which templates ask for
 * them. The names are plain strings that the compiler does not compare with the classes, so
 * renaming a class leaves its name here, and the templates that use it, as they were. A name
 * changed here has to change in those templates too.
 */
#include "battle/components.h"

#include "battle/effects/float_text.h"
#include "battle/enemies/enemy_motor.h"
#include "battle/enemies/enemy_spawn.h"
#include "battle/enemies/enemy_status_info.h"
#include "battle/enemies/hit_mark.h"
#include "battle/enemies/hit_text.h"
#include "battle/enemies/monster_weapon_motor.h"
#include "battle/hero/player_get_goods.h"
#include "battle/hero/player_info.h"
#include "battle/hero/player_motor.h"
#include "battle/hero/steering_wheel_area.h"
#include "battle/run/beacon.h"
#include "battle/run/boss_schedule.h"
#include "battle/run/game_info.h"
#include "battle/run/pause_popup.h"
#include "battle/run/prop_panel.h"
#include "battle/run/result_screen.h"
#include "battle/run/run_attributes.h"
#include "battle/run/run_hud.h"
#include "battle/run/start_game.h"
#include "battle/run/super_skill.h"
#include "battle/run/upgrade_choice.h"
#include "battle/scenery/camera_move.h"
#include "battle/scenery/map_move.h"
#include "battle/scenery/space_map_move.h"
#include "battle/weapons/skill_motor.h"

namespace battle {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Add<FloatText>("FloatText");

  // EnemyMotor fetches EnemyStatusInfo from its own node as it is created, so a template with the
  // first needs the second as well.
  registry.Add<EnemyMotor>("EnemyMotor");
  registry.Add<EnemySpawn>("EnemySpawn");
  registry.Add<EnemyStatusInfo>("EnemyStatusInfo");
  registry.Add<HitMark>("HitMark");
  registry.Add<HitText>("HitText");
  // EnemyAttack fetches this from each shot that it takes from the pool, so the templates of the
  // shots depend on it.
  registry.Add<MonsterWeaponMotor>("MonsterWeaponMotor");

  registry.Add<PlayerGetGoods>("PlayerGetGoods");
  registry.Add<PlayerInfo>("PlayerInfo");
  registry.Add<PlayerMotor>("PlayerMotor");
  registry.Add<SteeringWheelArea>("SteeringWheelArea");

  registry.Add<Beacon>("Beacon");
  registry.Add<BossSchedule>("BossSchedule");
  registry.Add<GameInfo>("GameInfo");
  registry.Add<PausePopup>("PausePopup");
  registry.Add<PropPanel>("PropPanel");
  registry.Add<ResultScreen>("ResultScreen");
  registry.Add<RunAttributes>("RunAttributes");
  registry.Add<RunHud>("RunHud");
  registry.Add<StartGame>("StartGame");
  registry.Add<SuperSkill>("SuperSkill");
  registry.Add<UpgradeChoice>("UpgradeChoice");

  registry.Add<CameraMove>("CameraMove");
  registry.Add<MapMove>("MapMove");
  registry.Add<SpaceMapMove>("SpaceMapMove");

  // EnemyMotor fetches this from the weapon's node when a thorn hits, to send the thorn back to
  // the pool.
  registry.Add<SkillMotor>("SkillMotor");
}

}  // namespace battle
