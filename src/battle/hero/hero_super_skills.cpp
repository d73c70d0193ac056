/*
 * Play loads a skill's frames and picks the branch by the skill's table name. Animated skills go
 * through Animate, which hides the effect after one pass or, for a lasting skill, holds a bonus
 * until a timed task takes it back. Shields go through RefreshDiKang, which fills the queue that
 * AbsorbHit empties one by one. Init has to run first, since the other methods use the nodes it
 * finds.
 */
#include "battle/hero/hero_super_skills.h"

#include <algorithm>

#include "battle/arena.h"
#include "battle/hero/player_info.h"
#include "battle/hero/player_motor.h"
#include "engine/draw/sprite_renderer.h"
#include "foundation/extend.h"
#include "foundation/log.h"
#include "foundation/utils/geometry.h"
#include "shell/ui/src_animator.h"
#include "shell/ui/ui_manager.h"

using engine::Node;
using engine::Vec2;

namespace {

constexpr float kDashScreenUnits = 400;
constexpr int kShieldFramesPerSecond = 8;

void Show(const Node& effect, bool shown) {
  effect.Get<SrcAnimator>().SetEnabled(shown);
  effect.Get<engine::SpriteRenderer>().SetEnabled(shown);
}

}  // namespace

void HeroSuperSkills::Init() {
  _chongFeng = _hero.GetNode().Get("Center/ChongFeng");
  _kuangBao = _hero.GetNode().Get("Center/KuangBao");
  RefreshDiKang(false);
}

void HeroSuperSkills::Play(const PlanTable::SkillCategory& skill) {
  const SpriteList frames = ResourcesLoader::LoadAtlas("Skill_p/" + skill.Looks);
  // Without frames the whole skill is dropped, its dash, bonus or shields included, and not just
  // its picture.
  if (!frames || frames->empty()) return Log::Error(skill.Name + " 未找到动画素材");

  if (skill.Name == "冲锋") {
    Dash();
    Animate(*_chongFeng, frames, skill);
  } else if (skill.Name == "狂暴" || skill.Name == "剑刃乱舞") {
    Animate(*_kuangBao, frames, skill);
  } else if (skill.Name == "伤害抵抗") {
    RefreshDiKang(true);
  }
}

bool HeroSuperSkills::AbsorbHit() {
  if (_diKangQueue.empty()) return false;
  _diKangQueue.front()->SetActive(false);
  _diKangQueue.pop_front();
  return true;
}

void HeroSuperSkills::Dash() const {
  PlayerMotor& motor = _hero.GetNode().Get<PlayerMotor>();
  const Vec2 from = _hero.GetNode().Position();
  // The direction is normalized, so a dash is equally long however far the stick was pushed.
  const Vec2 to = from + engine::Normalized(motor.Dir) * Arena::WorldUnits(kDashScreenUnits);
  _chongFeng->SetRotation(UtilsExtend::AngleByVector(from, to));
  motor.MoveToTarget(to);
}

// A skill with a duration strengthens the hero for that long in real time, whether the run is paused or not.
void HeroSuperSkills::Animate(Node& effect, const SpriteList& frames, const PlanTable::SkillCategory& skill) {
  const bool lasts = skill.Duration > 0;
  const engine::Ref<Node> shown = effect;
  Show(effect, true);
  SrcAnimator& animator = Arena::Play(effect, frames, lasts);
  if (!lasts) {
    const auto hide = [shown] {
      Show(*shown, false);
      // The dash has turned its node. Without this reset the angle would stay on it after the
      // effect.
      shown->SetRotation(engine::kNoRotation);
    };
    animator.OnComplete(_hero, hide, true);
    return;
  }

  const float intervalFactor = Extend::Coefficient(-skill.AttackSpeed);
  _hero.Attribute.AtkCoefficient += skill.ATKAdd;
  // The intervals are scaled and not shifted, so the end of the skill undoes this with the
  // inverse: a factor of 0.8 is taken back by 1.25.
  _hero.GetArsenal().ScaleIntervals(intervalFactor);
  // The length is fixed here. A change of the hero's duration coefficient during the skill does
  // not stretch it.
  const float seconds = skill.Duration * Extend::Coefficient(_hero.Attribute.DurationCoefficient);
  UIManager::NewTask(_hero, TaskHelper::Seconds(seconds), [this, shown, intervalFactor, atkAdd = skill.ATKAdd] {
    _hero.Attribute.AtkCoefficient -= atkAdd;
    _hero.GetArsenal().ScaleIntervals(1 / intervalFactor);
    Show(*shown, false);
  });
}

void HeroSuperSkills::RefreshDiKang(bool raise) {
  const SpriteList frames = ResourcesLoader::LoadAtlas("Skill_p/伤害抵抗");
  // The queue is rebuilt from nothing, so raising shields again refills them to one per child and
  // does not stack them.
  _diKangQueue.clear();
  for (Node& shield : _hero.GetNode().Get("DiKang").Children()) {
    shield.Get<SrcAnimator>().SetClips(frames, kShieldFramesPerSecond, true);
    shield.SetActive(raise);
    // Pushing to the front makes the last child the first shield used: children A, B, C give the
    // queue C, B, A.
    if (raise) _diKangQueue.push_front(shield);
  }
}
