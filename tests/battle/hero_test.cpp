/*
 * Plays short runs of the real game and checks what becomes of the hero: experience, harm, drops,
 * super skills and timed bonuses. The fixture starts a run without waves or a weapon, so a test
 * adds just the enemies, weapons and drops it needs, lets the game clock run and then reads the
 * hero, GlobalConfig or the shown texts. Times given to WaitUntil count from the moment the
 * fixture was ready and must lie ahead of the clock.
 */
#include "battle/enemies/drops.h"
#include "battle/run/super_skill.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "run_test.h"

namespace {

using engine::Node;
using engine::Vec2;
using test::IsNear;
using testing::SizeIs;

class HeroTest : public test::RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    level = RowOf<PlanTable::Level>(10);  // The second difficulty offers every super skill.
    level.EnemyDcAdd = 0;
    // The run is handed the address of the level, so the row is filled in first. The hero exists
    // only afterwards, and its healing is turned off so that it cannot blur the harm a test
    // counts.
    StartEmptyRun();
    hero->Attribute.Heal = 0;
    start = game->Clock().RealSeconds();
  }

  Node& Drop(int itemId, int count, Vec2 place) {
    // Item and count share one text: seven of item 4 are written 4#7.
    dummy.Drop1 = std::to_string(itemId) + "#" + std::to_string(count);
    dummy.Dropweight1 = 1000;
    Drops::DropItem(dummy, world->LocalToWorld({place, 0}), world->Get("ItemRoot"));
    return *ChildrenOf("ItemRoot").back();
  }

  // The values are child indexes of the buttons under SuperSkill, so their order must follow the
  // scene.
  enum SuperSkillId { kCharge, kBladeDance, kRage, kShields, kGreatFrost };
  void Release(SuperSkillId skill) { game->Tap(run->GetNode().Get("GameInfo/SuperSkill").Child(skill)); }

  // Volleys of the thorn in that time.
  int CountFires(double seconds) {
    int fires = 0;
    // A volley counts when effects appear after a frame with none. One already in flight at the
    // start is left out, and volleys that overlap count as one. The condition stays false so that
    // the whole time passes.
    bool wasFlying = !Effects().empty();
    game->RunUntil(
        [&] {
          const bool isFlying = !Effects().empty();
          fires += isFlying && !wasFlying;
          wasFlying = isFlying;
          return false;
        },
        seconds);
    return fires;
  }

  // Waits until so many seconds after the fixture's start.
  void WaitUntil(double second) { game->Wait(second - (game->Clock().RealSeconds() - start)); }

  // The damage of the next hit that the enemy takes.
  float NextHit(const EnemyStatusInfo& enemy) {
    // Near the dummy's 100,000 health a float moves in steps of about 0.008, so the difference is
    // that coarse and callers compare it with a tolerance.
    const float before = enemy.Hp();
    EXPECT_TRUE(game->RunUntil([&] { return enemy.Hp() != before; }));
    return before - enemy.Hp();
  }

  double start = 0;
  PlanTable::SkillCategory changedSkill;  // A row that a test gives a button, which refers to it.
};

TEST_F(HeroTest, OneGainMayBringSeveralGradesAndOneChoice) {
  Gain(5, 2);
  // 5 shows as 50%, so this grade takes 10. With 50 more the total is 55, and the 5 left over show
  // that the grades passed took 50 together.
  hero->AddExp(5);
  EXPECT_EQ(game->Read("GameInfo/Exp"), "50%");
  hero->AddExp(50);
  EXPECT_EQ(GlobalConfig::Exp, 5);
  EXPECT_EQ(game->Read("GameInfo/Level"), "等级3");
  EXPECT_EQ(game->Read("Info/1/1/Label"), "生命: 65.00") << "the grade's 50 and the shield's 15";
  EXPECT_THAT(TimesOf("升级"), SizeIs(1));

  game->Tap(Card(1));
  hero->AddExp(100);
  EXPECT_EQ(GlobalConfig::Exp, 5) << "lost while the run is frozen";
  EXPECT_EQ(run->GetState(), State::Frozen);
  EXPECT_THAT(hero->MagicBookDic(), SizeIs(1));
}

TEST_F(HeroTest, AtTheLastGradeExperienceOnlyPilesUp) {
  hero->AddExp(3'500'000);
  game->Tap(Card(0));
  // Experience is lost while the run is frozen, so the run has to be going again before the next
  // gain.
  Walk({1, 0}, 0.1);
  hero->AddExp(100'000);
  EXPECT_EQ(GlobalConfig::Grade, 100);
  EXPECT_EQ(run->GetState(), State::Running);
  EXPECT_GT(std::stoi(game->Read("GameInfo/Exp")), 100);
}

TEST_F(HeroTest, AnEnemyHurtsOncePerTouchAndHealthComesBack) {
  hero->Attribute.Def = 10;
  // Less the defence of 10 this leaves 0.05, too little to take health: 40 is the hero's full
  // health.
  hero->HarmByEnemyName(10.05f);
  EXPECT_EQ(hero->Hp(), 40);

  dummy.ATK = 15;
  // The dummy stands still and keeps touching the hero, yet in 1.1 seconds it hits once, for 15 -
  // 10 = 5.
  Node& enemy = Spawn(dummy, {30, 0}).GetNode();
  const auto& body = hero->GetNode().Get<engine::SpriteRenderer>("Bg");
  game->Wait(0.3);
  EXPECT_NE(body.color, engine::kWhite);
  game->Wait(0.8);
  EXPECT_EQ(body.color, engine::kWhite);
  EXPECT_THAT(TimesOf("怪物攻击"), SizeIs(1));
  EXPECT_EQ(hero->Hp(), 35);
  // Three touches with no frame between them cost a single hit, from 35 to 30.
  for (int touch = 0; touch < 3; ++touch) motor->OnTriggerBegin(enemy.Get<engine::Collider>());
  EXPECT_EQ(hero->Hp(), 30);

  hero->Attribute.Heal = 4;
  game->Wait(1);
  EXPECT_EQ(hero->Hp(), 34);
  // Three more seconds at 4 each would make 46, but healing stops at the full 40.
  game->Wait(3);
  EXPECT_EQ(hero->Hp(), 40);
}

TEST_F(HeroTest, TheMagnetTakesEachDropWithinItsReachOnce) {
  Node& gold = Drop(4, 7, {105, 0});
  Drop(10, 1, {0, -105});
  Drop(8, 1, {50, 50});
  Drop(4, 100, {120, 0});
  // What a drop gives follows from its node's name, so neither renamed one adds to the gold.
  Drop(4, 1, {0, 0}).name = "99-1";
  Drop(4, 1, {0, 0}).name = "Equipage-1";
  game->Wait(0.1);
  // Switching the drop off and on while the magnet has it must not count it twice, which would
  // show 14 gold.
  gold.SetActive(false);
  gold.SetActive(true);
  game->Wait(1);
  EXPECT_EQ(game->Read("Gold/Number"), "7");
  EXPECT_EQ(game->Read("Diamond/Number"), "1");
  EXPECT_THAT(DataBase::GetRoleData().EquipageMap, SizeIs(1));
  EXPECT_THAT(ChildrenOf("ItemRoot"), SizeIs(2));

  // A drop from the pool can be taken again.
  GlobalConfig::ResourceCoefficient = 2;
  EXPECT_EQ(&Drop(4, 5, {0, 0}), &gold);
  // This ends 299.1 seconds after the drops fell, with the attack bonus still there. Two seconds
  // later it has run out, so it lasts about five minutes. The gold is 7 + 5 * 2 = 17.
  game->Wait(298);
  EXPECT_EQ(run->GoldNumber(), 17);
  EXPECT_EQ(hero->Attribute.AtkCoefficient, 20);
  game->Wait(2);
  EXPECT_EQ(hero->Attribute.AtkCoefficient, 0);
}

TEST_F(HeroTest, TheChargeNeedsItsLiveTimeAndDashesAlongTheLastStep) {
  Walk({0, 1}, 1);
  const Vec2 start = PlaceOf(hero->GetNode());
  EXPECT_THAT(start, IsNear(0, 120, 3));
  // The pause adds five seconds of real time but no live time. The first tap comes at about 48
  // live seconds and does nothing, the second at about 50 and works.
  Play("wait 47000\n tap GameInfo/Pause\n wait 5000\n tap PopUp/Continue");
  Release(kCharge);
  game->Wait(2);
  EXPECT_EQ(PlaceOf(hero->GetNode()), start);
  Release(kCharge);
  game->Wait(2);
  EXPECT_THAT(PlaceOf(hero->GetNode()) - start, IsNear(0, 330, 4)) << "it ends within a world unit of 400";
}

TEST_F(HeroTest, RageAndTheBladeDanceStrengthenTheHeroForAWhile) {
  game->Wait(70);
  Gain(1);
  Release(kBladeDance);
  Release(kRage);
  EXPECT_EQ(hero->Attribute.AtkCoefficient, 50);
  // About 19 volleys in 12 seconds are one every 0.63 seconds, against one every 1.2 once the
  // skills are over.
  EXPECT_NEAR(CountFires(12), 19, 1);
  EXPECT_EQ(hero->Attribute.AtkCoefficient, 0);
  game->Wait(3);
  EXPECT_NEAR(CountFires(12), 10, 1);
}

TEST_F(HeroTest, EachShieldAbsorbsOneHit) {
  game->Wait(90);
  Release(kShields);
  hero->Attribute.Def = 0;
  dummy.ATK = 10;
  // Six hits of 10 would kill a hero with 40 health. Five are absorbed and the sixth leaves 30.
  for (int i = 0; i < 6; ++i) Spawn(dummy, {20, 0});
  game->Wait(0.1);
  EXPECT_EQ(hero->Hp(), 30);
  EXPECT_FALSE(game->FindShown("DiKang/1"));
}

TEST_F(HeroTest, TheGreatFrostStopsMonstersAndEndsWithItsRun) {
  game->Wait(120);
  Release(kGreatFrost);
  game->Wait(0.7);
  EXPECT_EQ(GlobalConfig::MonsterMoveSpeedCoefficient, 1) << "while its first stage plays";
  game->Wait(0.4);
  EXPECT_EQ(GlobalConfig::MonsterMoveSpeedCoefficient, 0);

  LeaveRun();
  StartEmptyRun();
  EXPECT_EQ(GlobalConfig::MonsterMoveSpeedCoefficient, 1);
  // The coefficient is global and outlives a run. A frost still counting would give back its share
  // within this wait and lift the value above 1.
  game->Wait(5);
  EXPECT_EQ(GlobalConfig::MonsterMoveSpeedCoefficient, 1) << "the last run's frost is over and done";
}

TEST_F(HeroTest, FrostsThatOverlapAddUpAndEndOneByOne) {
  // The button keeps referring to this row, so it is a member of the fixture: TearDown ends the
  // game before members are destroyed.
  changedSkill = RowOf<PlanTable::SkillCategory>(22);
  changedSkill.Time = 1;
  changedSkill.MoveSpeed = -50;
  run->GetNode().Get("GameInfo/SuperSkill").Child(kGreatFrost).Get<SuperSkill>().Init(changedSkill, *hero);
  // Each takes hold a second after its tap, when its two stages have played, and lasts five.
  WaitUntil(1);
  Release(kGreatFrost);
  // The first frost holds from 2 to 7 and the second from 4 to 9. Both apply at 5, where 50% and
  // 50% add up to a standstill instead of multiplying to a quarter.
  WaitUntil(3);
  EXPECT_FLOAT_EQ(GlobalConfig::MonsterMoveSpeedCoefficient, 0.5f);
  Release(kGreatFrost);
  WaitUntil(5);
  EXPECT_FLOAT_EQ(GlobalConfig::MonsterMoveSpeedCoefficient, 0);
  WaitUntil(8);
  EXPECT_FLOAT_EQ(GlobalConfig::MonsterMoveSpeedCoefficient, 0.5f);
  WaitUntil(10);
  EXPECT_FLOAT_EQ(GlobalConfig::MonsterMoveSpeedCoefficient, 1);
}

TEST_F(HeroTest, TheRagePillHardensEveryHitForFiveMinutesAndPillsAddUp) {
  Gain(WeaponRules::kSoulThorn);
  const EnemyStatusInfo& enemy = Spawn(dummy, {60, 0});
  const float plain = NextHit(enemy);
  const auto pill = [this] {
    Drop(9, 1, {0, 0});
    return game->Clock().RealSeconds() - start + 0.3;  // When the magnet has it.
  };

  const double first = pill();
  WaitUntil(first + 1);
  EXPECT_NEAR(NextHit(enemy), plain * 1.2f, 0.02);
  WaitUntil(first + 100);
  const double second = pill();
  WaitUntil(second + 1);
  EXPECT_NEAR(NextHit(enemy), plain * 1.4f, 0.02) << "a bonus of 40%, not 44%";
  // The first pill has run out after its 300 seconds, while the second, taken about 100 seconds
  // later, still gives its own 20%.
  WaitUntil(first + 302);
  EXPECT_NEAR(NextHit(enemy), plain * 1.2f, 0.02);
  WaitUntil(second + 302);
  EXPECT_NEAR(NextHit(enemy), plain, 0.02);
}

}  // namespace
