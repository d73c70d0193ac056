#pragma once

#include <map>
#include <set>
#include <vector>

#include <gmock/gmock.h>

#include "battle/enemies/enemy_motor.h"
#include "battle/enemies/enemy_spawn.h"
#include "battle/enemies/enemy_status_info.h"
#include "battle/hero/player_info.h"
#include "battle/hero/player_motor.h"
#include "battle/run/game_info.h"
#include "engine/audio/sound_output.h"
#include "engine/core/time.h"
#include "gamedata/global_config.h"
#include "gamedata/save/data_base.h"
#include "gamedata/tables/config_manager.h"
#include "support/game_test.h"

namespace test {

// Notes when each clip is played, by its name.
struct SoundLog final : engine::SoundOutput {
  Voice Play(const engine::AudioClip& clip, float, bool) override {
    played[clip.Name()].insert(engine::RealSeconds());
    return kNoVoice;
  }
  void SetVolume(Voice, float) override {}
  void Stop(Voice) override {}

  std::map<std::string, std::set<double>> played;
};

// A run that is started from the real menu, on a level and with a role that a test may change first. Places are in
// screen units from where the hero starts.
class RunTest : public GameTest {
 protected:
  using State = GameInfo::State;

  template <class Row>
  static const Row& RowOf(int id) {
    return *PlanTable::ConfigManager::GetConfigById<Row>(id);
  }

  void SetUp() override {
    setup.beforeFirstScene = [] { engine::Provide<engine::SoundOutput>(std::make_unique<SoundLog>()); };
    Boot();
    Play("tap zhengce/Yes\n tap WelcomePage/Start");
    level = RowOf<PlanTable::Level>(1);
    role = RowOf<PlanTable::RoleInformation>(1);
    dummy = {};
    dummy.Id = 1;
    dummy.Image = "MOBS01";
    dummy.HP = 100'000;
  }

  // The game refers to the rows below.
  void TearDown() override { game.reset(); }

  void StartRun() {
    game->Tap("Horizantal/StartGame");
    GlobalConfig::Level = &level;
    GlobalConfig::RoleInformation = &role;
    game->Tap("StartGame/StartBtn");
    FindRun();
  }

  // The parts of the run that has just started.
  void FindRun() {
    world = game->GetShown("PlayerCanvas");
    hero = world->Get<PlayerInfo>("Player");
    motor = world->Get<PlayerMotor>("Player");
    spawner = world->Get<EnemySpawn>("EnemyRoot");
    run = game->GetShown("MainCanvas/Game").Get<GameInfo>();
  }

  // A run without waves, whose hero has no weapon.
  void StartEmptyRun() {
    role.StartingSkillId = 0;
    StartRun();
    spawner->SetEnabled(false);
    for (engine::Node* enemy : Enemies()) enemy->DestroyNow();
  }

  void LeaveRun() { Play("tap GameInfo/Pause\n tap PopUp/Restart"); }

  EnemyStatusInfo& Spawn(const PlanTable::Monster& monster, engine::Vec2 place,
                         MonsterType type = MonsterType::Ordinary) {
    spawner->Generate(monster, 1, type);
    engine::Node& enemy = *Enemies().back();
    enemy.SetLocalPosition({place, 0});
    return enemy.Get<EnemyStatusInfo>();
  }

  void Gain(int weapon, int levels = 1) {
    for (int i = 0; i < levels; ++i) hero->AddSkill(weapon);
  }

  void Walk(engine::Vec2 direction, double seconds) {
    game->HoldStick(direction);
    game->Wait(seconds);
    game->ReleaseStick();
    game->RunFrame();
  }

  // Seconds until the condition holds.
  double TimeUntil(const std::function<bool()>& condition) {
    const double start = game->Clock().RealSeconds();
    EXPECT_TRUE(game->RunUntil(condition));
    return game->Clock().RealSeconds() - start;
  }

  // The real seconds at which a sound has been played. Shots that leave together count once.
  static std::vector<double> TimesOf(const std::string& sound) {
    const auto& times = static_cast<SoundLog&>(engine::Service<engine::SoundOutput>()).played[sound];
    return {times.begin(), times.end()};
  }

  std::vector<engine::Node*> ChildrenOf(std::string_view path, int from = 0) const {
    const engine::Node& parent = world->Get(path);
    std::vector<engine::Node*> children;
    for (int i = from; i < parent.ChildCount(); ++i) children.push_back(&parent.Child(i));
    return children;
  }
  std::vector<engine::Node*> Enemies() const { return ChildrenOf("EnemyRoot", 1); }
  std::vector<engine::Node*> EnemyShots() const { return ChildrenOf("EnemyRoot/WeaponRoot"); }
  std::vector<engine::Node*> Effects() const { return ChildrenOf("WeaponRoot"); }

  engine::Vec2 PlaceOf(const engine::Node& node) const { return world->WorldToLocal(node.Position()); }
  engine::Node& Card(int index) const { return run->GetNode().Get("UploadCanvas/Select").Child(index); }

  static constexpr double kTwoFrames = 0.034;

  PlanTable::Level level;
  PlanTable::RoleInformation role;
  PlanTable::Monster dummy;  // Stands still, does no harm, gives nothing and outlasts any test.

  engine::Ref<engine::Node> world;
  engine::Ref<PlayerInfo> hero;
  engine::Ref<PlayerMotor> motor;
  engine::Ref<EnemySpawn> spawner;
  engine::Ref<GameInfo> run;
};

// A vector within so many units of another.
MATCHER_P3(IsNear, x, y, tolerance, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return glm::distance(engine::Vec2(arg), engine::Vec2(x, y)) <= tolerance;
}

// The whole degrees, from 0 to 359, in which a vector points.
inline int DegreesOf(engine::Vec2 vector) { return (std::lround(engine::AngleOf(vector)) + 360) % 360; }

}  // namespace test
