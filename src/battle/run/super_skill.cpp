/*
 * Runs one super skill through its cycle of charging, waiting and releasing. _coolingTime holds
 * the whole state: above zero the skill charges, at or below zero it is ready. A release starts
 * the next charge at once, and then either hands the skill to the hero or plays its stages, after
 * which the monsters' coefficients change for a while.
 */
#include "battle/run/super_skill.h"

#include <algorithm>

#include <fmt/core.h>

#include "battle/arena.h"
#include "battle/hero/player_info.h"
#include "engine/ui/image.h"
#include "shell/resources/resource_manager.h"
#include "shell/ui/src_animator.h"
#include "shell/ui/utils.h"

namespace {

constexpr std::string_view kEffectAddress = "skill/SuperSkill";
constexpr engine::Vec3 kEffectScale{200, 200, 1};
constexpr float kPercent = 0.01f;

}  // namespace

void SuperSkill::Init(const PlanTable::SkillCategory& skillCategory, PlayerInfo& playerInfo) {
  // Keeps the address of the row and not a copy, so the row must outlive this button and the
  // timeouts it starts.
  _skillCategory = &skillCategory;
  _playerInfo = playerInfo;
  _shade = GetNode().Get<engine::Image>("Shade");
  _glow = GetNode().Get("Glow");
  Utils::Btn(this, GetNode(), [this] { Release(); });
  StartCharging();
}

void SuperSkill::Update(float seconds) {
  // The frame that completes the charge still has to light the glow, so the update switches itself
  // off one frame later. StartCharging turns it on again.
  if (IsReady()) return SetRunning(engine::FramePass::Update, false);
  if (GlobalConfig::IsPause) return;
  _coolingTime -= seconds;
  // The last step can take the time below zero, hence the clamp. With a Time of 20 and 5 seconds
  // left, a quarter of the shade remains.
  _shade->fillAmount = std::max(_coolingTime, 0.f) / _skillCategory->Time;
  _glow->SetActive(IsReady());
}

void SuperSkill::StartCharging() {
  _coolingTime = _skillCategory->Time;
  _shade->fillAmount = 1;
  _glow->SetActive(false);
  SetRunning(engine::FramePass::Update, true);
}

void SuperSkill::Release() {
  if (!IsReady()) return;
  StartCharging();
  const bool actsOnHero = _skillCategory->TargetType;
  if (actsOnHero) return _playerInfo->PlaySuperSkill(*_skillCategory);
  PlayStage(Arena::Take(kEffectAddress, _playerInfo->GetNode(), kEffectScale), 1);
}

// The great frost has two stages, any other skill one.
void SuperSkill::PlayStage(engine::Node& effect, int stage) {
  const int stages = _skillCategory->Name == "冰封千里" ? 2 : 1;
  // Each finished stage calls back with the next number, so the end shows as a number past the
  // last: 2 for a skill of one stage, 3 for one of two. The effect then goes back under the
  // address it was taken from.
  if (stage > stages) {
    MonsterHitSuperSkill();
    return ResourceManager::PutTransform(kEffectAddress, effect, _playerInfo->GetNode().Find("../Recycle"));
  }
  // Looks of "ice" would give "Skill_p/ice" with one stage, and "Skill_p/ice/1" and
  // "Skill_p/ice/2" with two.
  const std::string path = "Skill_p/" + _skillCategory->Looks + (stages > 1 ? fmt::format("/{}", stage) : "");
  const auto next = [this, effect = engine::Ref<engine::Node>(effect), stage] { PlayStage(*effect, stage + 1); };
  Arena::Play(effect, ResourcesLoader::LoadAtlas(path), false).OnComplete(this, next, true);
}

// Overlapping releases add up and end one by one. The end belongs to the run: the next starts with its monsters at
// their own speed, and an end left over from this one would throw it off.
void SuperSkill::MonsterHitSuperSkill() const {
  // The same function applies and undoes the change, so the two amounts match: an ATKAdd of 20
  // adds 0.2 now and takes 0.2 away later. It captures the hero and the row rather than this
  // button.
  const auto modify = [&hero = *_playerInfo, &skill = *_skillCategory](float sign) {
    hero.MonsterAtkCoefficient += sign * skill.ATKAdd * kPercent;
    GlobalConfig::MonsterMoveSpeedCoefficient += sign * skill.MoveSpeed * kPercent;
  };
  modify(1);
  Arena::AddRunTimeout(_playerInfo, TaskHelper::Seconds(_skillCategory->Duration), [modify] { modify(-1); });
}
