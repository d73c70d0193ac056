#pragma once

#include "playtest/run_setup.h"
#include "playtest/shot_tracker.h"
#include "playtest/steering.h"

namespace playtest {

// Plays a run with the stick and the buttons. It looks at the scene ten times a second, and never writes to it. It uses
// no props and watches no ads, so its first death is its last.
//
// A boss holds the waves back, so a hero that can outrun it but not wound it would play for ever. When a fight has got
// nowhere for long, the bot runs into the boss until one of them falls.
class Bot {
 public:
  Bot(HeadlessGame& game, Run run) : _game(game), _run(std::move(run)) {}

  // One move and the time until the next: a tenth of a second, or a little more with a tap.
  void Play();

  bool HasResult() const;

 private:
  void Choose();
  void UseSuperSkill(const Surroundings& around);
  void Walk(engine::Vec2 direction);
  bool IsStalemate();

  Surroundings Look();
  void LookAtMonsters(Surroundings& around);
  void LookAtShots(Surroundings& around);
  void LookAtLoot(Surroundings& around) const;
  Surroundings::Threat ThreatOf(const engine::Node& node, float attack) const;
  engine::Vec2 PlaceOf(const engine::Node& node) const;

  HeadlessGame& _game;
  Run _run;
  engine::Vec2 _heading{1, 0};  // Its last step.
  ShotTracker _shots;

  // The boss, and the second of the run at which it had lost another part of its health.
  engine::Ref<engine::Node> _boss;
  float _bossHp = 0;
  int _progressSecond = 0;
};

}  // namespace playtest
