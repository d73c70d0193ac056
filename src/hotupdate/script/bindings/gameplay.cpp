#include "battle/effects/float_text.h"
#include "battle/enemies/enemy_spawn.h"
#include "battle/enemies/enemy_status_info.h"
#include "battle/hero/player_info.h"
#include "battle/run/game_info.h"
#include "battle/scenery/map_move.h"
#include "battle/weapons/skill_manager.h"
#include "battle/weapons/skill_motor.h"
#include "hotupdate/script/bindings/binding.h"
#include "hotupdate/script/bindings/bindings.h"
#include "menus/roles/role_list.h"

// What the run and the menus let scripts steer.
namespace ScriptBridge {
namespace {

using engine::Component;

void BindHero(HostApi& api) {
  Class<PlayerInfo, Component>(api, "PlayerInfo")
      .MadeByHost()
      .Field("Attribute", &PlayerInfo::Attribute)
      .Field("MonsterAtkCoefficient", &PlayerInfo::MonsterAtkCoefficient)
      .Function("UpdateAllAttribute", &PlayerInfo::UpdateAllAttribute)
      .Function("Hp", &PlayerInfo::Hp)
      .Function("AddExp", &PlayerInfo::AddExp)
      .Function("HarmByEnemyName", &PlayerInfo::HarmByEnemyName)
      .Function("Resurgence", &PlayerInfo::Resurgence)
      .Function("UpdateGold", &PlayerInfo::UpdateGold)
      .Function("UpdateDiamond", &PlayerInfo::UpdateDiamond)
      .Function("AddSkill", &PlayerInfo::AddSkill)
      .Function("AddMagicBook", &PlayerInfo::AddMagicBook)
      .Function("SkillDic", &PlayerInfo::SkillDic)
      .Function("MagicBookDic", &PlayerInfo::MagicBookDic)
      .Function("GetSkillCountAtk", &PlayerInfo::GetSkillCountAtk)
      .Function("GetSumAtk", &PlayerInfo::GetSumAtk)
      .Function("GetSkillCoolTime", &PlayerInfo::GetSkillCoolTime)
      .Function("PlayAtk", &PlayerInfo::PlayAtk)
      .Function("PlaySuperSkill", &PlayerInfo::PlaySuperSkill)
      .Function("GetSkillTf", &PlayerInfo::GetSkillTf)
      .Function("PutSkillTf", &PlayerInfo::PutSkillTf)
      .Function("GetLatelyTarget", &PlayerInfo::GetLatelyTarget)
      .Function("GetLatelyTransform", &PlayerInfo::GetLatelyTransform)
      .Function("GetLatelyTransformDic", &PlayerInfo::GetLatelyTransformDic)
      .Function("GetRandomTarget", &PlayerInfo::GetRandomTarget)
      .Function("GetRandomTargetPos", &PlayerInfo::GetRandomTargetPos);
  Class<SkillMotor, Component>(api, "SkillMotor")
      .Function("Init", &SkillMotor::Init)
      .Function("Ready", &SkillMotor::Ready)
      .Function("StartMoveToNorm", &SkillMotor::StartMoveToNorm)
      .Function("StartMove", &SkillMotor::StartMove)
      .Function("StartMove2", &SkillMotor::StartMove2)
      .Function("StartMoveToTarget", &SkillMotor::StartMoveToTarget)
      .Function("StartRotation", &SkillMotor::StartRotation)
      .Function("ReturnToPool", &SkillMotor::ReturnToPool);
  Binding(api, "SkillManager")
      .Function("GetSkillDetail", &SkillManager::GetSkillDetail)
      .Function("GetMagicBookDetail", &SkillManager::GetMagicBookDetail)
      .Function("GetMagicBookIds", &SkillManager::GetMagicBookIds)
      .Function("GetSkillCategoryIds", &SkillManager::GetSkillCategoryIds)
      .Function("GetUnlockSkill", &SkillManager::GetUnlockSkill);
}

void BindRun(HostApi& api) {
  Enumeration<GameInfo::State>(api, "GameInfo.State", "Running Paused Choosing Frozen Result Closed");
  Class<GameInfo, Component>(api, "GameInfo")
      .MadeByHost()
      .Function("GetState", &GameInfo::GetState)
      .Function("LevelSchedule", &GameInfo::LevelSchedule)
      .Function("GameOverCount", &GameInfo::GameOverCount)
      .Function("GoldNumber", [](const GameInfo& run) { return run.GoldNumber(); })
      .Function("DiamondNumber", [](const GameInfo& run) { return run.DiamondNumber(); });
  Enumeration<MonsterType>(api, "MonsterType", "Ordinary Boss");
  Class<EnemySpawn, Component>(api, "EnemySpawn")
      .MadeByHost()
      .Function("Generate", &EnemySpawn::Generate)
      .Function("GenerateByBrushMon", &EnemySpawn::GenerateByBrushMon);
  Class<EnemyStatusInfo, Component>(api, "EnemyStatusInfo")
      .MadeByHost()
      .Function("GetMonster", [](const EnemyStatusInfo& enemy) { return &enemy.GetMonster(); })
      .Function("GetType", &EnemyStatusInfo::GetType)
      .Function("Hp", &EnemyStatusInfo::Hp)
      .Function("DeductHpAnim", &EnemyStatusInfo::DeductHpAnim)
      .Function("DeductHp", &EnemyStatusInfo::DeductHp)
      .Function("PlayHitText", &EnemyStatusInfo::PlayHitText);
  Class<MapMove, Component>(api, "MapMove")
      .Function("OnPlayerMove", &MapMove::OnPlayerMove)
      .Function("HorizontalMove", &MapMove::HorizontalMove)
      .Field("speed", &MapMove::speed)
      .Field("Offset", &MapMove::Offset);
  Class<FloatText, Component>(api, "FloatText")
      .Function("GetInstance", &FloatText::GetInstance)
      .Function("NewDmgFloat", &FloatText::NewDmgFloat)
      .Function("NewCureFloat", &FloatText::NewCureFloat)
      .Function("SetStateText", &FloatText::SetStateText)
      .Function("GetIndex",
                [](std::string_view digit) { return digit.size() == 1 ? FloatText::GetIndex(digit[0]) : -1; })
      .Field("increaseImg", &FloatText::increaseImg)
      .Field("criticalImg", &FloatText::criticalImg)
      .Field("descImg", &FloatText::descImg)
      .Field("desc", &FloatText::desc)
      .Field("incr", &FloatText::incr)
      .Field("miss", &FloatText::miss)
      .Field("mabi", &FloatText::mabi);
}

}  // namespace

void BindGameplay(HostApi& api) {
  BindHero(api);
  BindRun(api);
  Class<RoleList, Component>(api, "RoleList")
      .MadeByHost()
      .Function("SetThisRole", &RoleList::SetThisRole)
      .Function("OpenDetail", &RoleList::OpenDetail)
      .Function("CloseDetail", &RoleList::CloseDetail)
      .Function("UpdateAttribute", &RoleList::UpdateAttribute);
}

}  // namespace ScriptBridge
