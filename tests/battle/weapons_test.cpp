/*
 * Fires the hero's weapons at dummy enemies in an empty run and measures the nodes that appear:
 * where they lie, how many there are and how long they last. Gain equips a weapon that then fires
 * by itself, while PlayAtk fires one volley at once without waiting for a cool time. Effects()
 * serves as both count and clock, with TimeUntil running the game until it changes. Most timings
 * are compared within kTwoFrames.
 */
#include "battle/weapons/skill_manager.h"
#include "battle/weapons/skill_motor.h"
#include "run_test.h"

namespace {

using engine::Node;
using engine::Vec2;
using SkillManager::GetSkillDetail;
using test::IsNear;
using testing::IsEmpty;
using testing::SizeIs;

class WeaponsTest : public test::RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    StartEmptyRun();
  }

  // Seconds from the end of one volley's flight, or from now, to the start of the next.
  double TimeUntilFire() {
    // The sky has to clear first: with a volley still in flight, waiting for effects alone would
    // end at once on the old shots.
    const double gone = TimeUntil([this] { return Effects().empty(); });
    return gone + TimeUntil([this] { return !Effects().empty(); });
  }
};

TEST_F(WeaponsTest, EveryWeaponHurtsAndSoundsAtItsOwnPace) {
  hero->Attribute.Def = 1000;
  dummy.ATK = 10;  // For the shield to throw back.
  // Twelve directions at two distances make 24 dummies, so that short and long reaches both find
  // an enemy on every side.
  for (int degrees = 0; degrees < 360; degrees += 30) {
    for (const float distance : {50, 180}) Spawn(dummy, engine::Turned({distance, 0}, degrees));
  }
  for (int id = WeaponRules::kSoulThorn; id <= WeaponRules::kThunderstorm; ++id) Gain(id);
  game->Wait(10.5);

  ASSERT_THAT(hero->SkillDic(), SizeIs(17));
  for (const auto& [id, weapon] : hero->SkillDic()) {
    SCOPED_TRACE(id);
    EXPECT_GT(hero->GetSkillCountAtk(id), 0);
    if (id == WeaponRules::kOrbitingDarts) continue;
    const std::vector<double> fires = TimesOf(weapon->Sound);
    // The wait of 10.5 s must cover two shots of the slowest weapon; without this check fires[1]
    // could read past the end.
    ASSERT_GE(fires.size(), 2u);
    EXPECT_NEAR(fires[1] - fires[0], weapon->Time / 1000.0, kTwoFrames);
  }
}

TEST_F(WeaponsTest, VolleysHaveTheirCountDirectionsRangeAndTime) {
  struct Case {
    int weapon;
    int level;
    Vec2 heading;
    int countBonus;
    std::vector<int> degrees;
  };
  // The degrees are listed in launch order, which is compared too. Weapon 8 spaces its seven shots
  // by 360 / 7 cut to 51 degrees: 141, 192 and so on to 345, then 36 and 87. Weapon 12 fans out
  // opposite to the heading: for (1, 0) its eleven shots go from 240 down to 120 in steps of 12,
  // centred on 180.
  const Case cases[] = {
      {1, 1, {0, 0}, 0, {180, 0}},
      {1, 2, {0, 1}, 100, {85, 275, 105, 255}},
      {6, 4, {1, 0}, 0, {90, 60}},
      {6, 7, {1, 0}, 0, {30, 0, 330}},
      {8, 8, {0, 0}, 0, {141, 192, 243, 294, 345, 36, 87}},
      {11, 1, {0, 0}, 0, {210, 330, 90}},
      {12, 1, {0, 0}, 0, {0}},
      {12, 4, {0, 1}, 0, {285, 270, 255}},
      {12, 10, {1, 0}, 90, {240, 228, 216, 204, 192, 180, 168, 156, 144, 132, 120}},
      {13, 1, {0, 0}, 40, {180, 270, 0, 90}},
      {15, 2, {0, 0}, 0, {270, 290, 310}},
      {16, 2, {0, 0}, 0, {180, 270, 0, 90}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "weapon " << c.weapon << " at level " << c.level);
    const PlanTable::SkillDetail& weapon = *GetSkillDetail(c.weapon, c.level);
    motor->Dir = c.heading;
    hero->Attribute.SkillDmgCntAdd = c.countBonus;
    // The target is there only while the volley is aimed. It stands at 270 degrees, where the fan
    // of weapon 15 starts, and is destroyed before the game runs on, so no shot can be stopped by
    // it.
    Node& target = Spawn(dummy, {0, -250}).GetNode();
    hero->PlayAtk(weapon);
    target.DestroyNow();

    game->Wait(0.25);
    std::vector<int> degrees;
    for (const Node* shot : Effects()) {
      degrees.push_back(test::DegreesOf(PlaceOf(*shot)));
      // Shots fly evenly and cover CastRange1 in Duration milliseconds, so after 250 ms a range of
      // 400 over 1000 ms would put them at 100.
      EXPECT_NEAR(glm::length(PlaceOf(*shot)), weapon.CastRange1 * 250.0 / weapon.Duration, 10);
      EXPECT_EQ(shot->name, std::to_string(c.weapon));
    }
    EXPECT_EQ(degrees, c.degrees);
    EXPECT_NEAR(0.25 + TimeUntil([this] { return Effects().empty(); }), weapon.Duration / 1000.0, kTwoFrames);
  }
}

TEST_F(WeaponsTest, AreasLieOnTheHeroOrOnAnEnemyAndCountTheDurationBonusTwice) {
  struct Case {
    int weapon;
    const char* parent;
    Vec2 place;
    float scale;
    double seconds;
  };
  // A DurationCoefficient of 50 makes a factor of 1.5, and counted twice 2.25: the 2.7 s of weapon
  // 10 come from 1.2 s, and the 5.4 s of weapon 3 from 2.4 s.
  const Case cases[] = {
      {3, "Player/Foot", {0, -32}, 1.01f, 5.4}, {4, "WeaponRoot", {200, 50}, 1.01f, 1.62},
      {5, "Player/Center", {0, 0}, 1.01f, 5.4}, {7, "WeaponRoot", {200, 50}, 1.01f, 3.24},
      {10, "WeaponRoot", {200, 50}, 1.2f, 2.7}, {17, "WeaponRoot", {200, 50}, 1.2f, 2.7},
  };
  hero->Attribute.DurationCoefficient = 50;
  Spawn(dummy, {200, 50});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weapon);
    hero->PlayAtk(*GetSkillDetail(c.weapon, 3));
    const Node& area = world->Get(c.parent).Get(std::to_string(c.weapon));
    EXPECT_THAT(PlaceOf(area), IsNear(c.place.x, c.place.y, 0.1));
    EXPECT_FLOAT_EQ(area.LocalScale().x, c.scale);
    // Waiting for the area to end also frees the single dummy for the next case, as a target stays
    // taken for half a second and the shortest area lasts 1.62 s.
    EXPECT_NEAR(TimeUntil([&] { return !area.IsActive(); }), c.seconds, kTwoFrames);
  }
}

TEST_F(WeaponsTest, LobsBurstOnTheirTargetAfterASecond) {
  Spawn(dummy, {200, 50});
  for (const auto& [weapon, start, burstSeconds] : {std::tuple(9, "Player", 0.5), {14, "Player/MaxRange", 1.2}}) {
    SCOPED_TRACE(weapon);
    hero->PlayAtk(*GetSkillDetail(weapon, 1));
    const Node* ball = Effects().at(0);
    EXPECT_LT(glm::distance(PlaceOf(*ball), PlaceOf(world->Get(start))), 0.1);
    // The burst is another node than the ball, so a changed first effect marks the landing. The
    // emptiness check comes first because there may be no element to compare.
    EXPECT_NEAR(TimeUntil([&] { return !Effects().empty() && Effects()[0] != ball; }), 1, kTwoFrames);
    EXPECT_THAT(PlaceOf(*Effects()[0]), IsNear(200, 50, 0.1));
    EXPECT_NEAR(TimeUntil([this] { return Effects().empty(); }), burstSeconds, kTwoFrames);
  }
}

TEST_F(WeaponsTest, ALobBurstsEvenWhenItsBallHasBeenThrownAgain) {
  Spawn(dummy, {200, 50});
  hero->PlaySuperSkill(RowOf<PlanTable::SkillCategory>(19));
  Gain(WeaponRules::kPoisonBomb);
  // A lob flies for a second and its burst shows for at least half a second more, so at 1.3 s a
  // burst must still be lying on the target.
  game->Wait(1.3);
  ASSERT_THAT(TimesOf("毒1"), SizeIs(2));
  ASSERT_THAT(Effects(), SizeIs(1));
  EXPECT_THAT(PlaceOf(*Effects()[0]), IsNear(200, 50, 0.1));
}

TEST_F(WeaponsTest, AimedWeaponsHoldTheirFireWithoutAnEnemyInRange) {
  Spawn(dummy, {301, 0});
  for (const int weapon : {4, 7, 9, 10, 14, 15, 17}) hero->PlayAtk(*GetSkillDetail(weapon, 1));
  EXPECT_THAT(Effects(), IsEmpty());
}

TEST_F(WeaponsTest, TheDartsCircleClockwiseAndStartAfreshAtEachLevel) {
  Gain(2);
  const Node& darts = world->Get("Player/Center/2");
  game->Wait(0.45);
  // A quarter turn clockwise from (180, 0) in 0.45 s. The next level starts again at angle zero,
  // on a radius of 198.
  EXPECT_THAT(PlaceOf(darts), IsNear(0, -180, 1));
  Gain(2, 2);
  EXPECT_THAT(PlaceOf(darts), IsNear(198, 0, 0.1));
  EXPECT_THAT(Effects(), IsEmpty());
}

TEST_F(WeaponsTest, ANewWeaponFiresAtOnceAndANewLevelAfterItsCoolTime) {
  Gain(1);
  EXPECT_LT(TimeUntilFire(), kTwoFrames);
  hero->Attribute.IntervalCoefficient = 50;
  // The coefficient is set after the first volley, so the wait already running keeps its 1.2 s and
  // the one after it is the first to shrink.
  EXPECT_NEAR(TimeUntilFire(), 1.2, kTwoFrames);
  EXPECT_NEAR(TimeUntilFire(), 0.857, kTwoFrames);
  game->Wait(0.6);
  Gain(1);
  // Measured from the gain, not from the last volley 0.6 s earlier: a new level starts the cool
  // time over.
  EXPECT_NEAR(TimeUntilFire(), 0.857, kTwoFrames);
  EXPECT_THAT(Effects(), SizeIs(4));
}

TEST_F(WeaponsTest, AThornStopsAtItsEnemyAndItsOldTimerSparesItsNextFlight) {
  const EnemyStatusInfo& first = Spawn(dummy, {100, 0});
  const EnemyStatusInfo& behind = Spawn(dummy, {180, 0});
  Gain(1);
  game->Wait(0.3);
  ASSERT_THAT(Effects(), SizeIs(1));

  motor->Dir = {0, 1};
  hero->PlayAtk(*GetSkillDetail(1, 1));
  // By now the first volley is 0.75 s old and its time is up, while the second is 0.45 s old. Both
  // thorns of the second must still fly, even if one of them reuses the node that stopped at the
  // enemy.
  game->Wait(0.45);
  EXPECT_THAT(Effects(), SizeIs(2));
  EXPECT_EQ(dummy.HP - first.Hp(), hero->GetSumAtk());
  EXPECT_EQ(behind.Hp(), dummy.HP);
}

TEST_F(WeaponsTest, TheThunderArrowGlancesOffAnEnemy) {
  Spawn(dummy, {200, 0});
  hero->PlayAtk(*GetSkillDetail(15, 1));
  game->Wait(1);
  // A straight flight towards (200, 0) would keep y at zero, so the height proves the deflection.
  EXPECT_GT(PlaceOf(*Effects().at(0)).y, 30);
}

TEST_F(WeaponsTest, TargetsAreTakenForHalfASecond) {
  Node* far = &Spawn(dummy, {200, 0}).GetNode();
  Node* near = &Spawn(dummy, {0, 100}).GetNode();
  const engine::Vec3 from = hero->GetNode().Position();
  EXPECT_EQ(hero->GetLatelyTransform(from, 300), near);
  // The nearest enemy is taken by the call before, which leaves the far one. Asking for a position
  // does not take it, so GetRandomTarget can still return it once and then finds nothing.
  EXPECT_EQ(hero->GetRandomTargetPos(from, 300), far->Position());
  EXPECT_EQ(hero->GetRandomTarget(from, 300), far);
  EXPECT_EQ(hero->GetRandomTarget(from, 300), nullptr);
  EXPECT_EQ(hero->GetLatelyTransform(from, 300), far) << "the first in range counts even when it is taken";

  game->Wait(0.52);
  Spawn(dummy, {0, -100});
  // The half second is over, so the old near dummy and the new one, both 100 away, are free to be
  // held together under consecutive keys.
  const auto held = hero->GetLatelyTransformDic(from, 150, 2);
  ASSERT_THAT(held, SizeIs(2));
  EXPECT_EQ(held.rbegin()->first, PlayerInfo::GetMinKey(held) + 1);
  EXPECT_EQ(hero->GetLatelyTransform(from, 300), far);
}

TEST_F(WeaponsTest, EffectsCanHomeInAndComeBack) {
  const PlanTable::SkillDetail& weapon = *GetSkillDetail(6, 1);
  const auto take = [&]() -> SkillMotor& { return hero->GetLauncher().TakeArea(weapon, WeaponArt::Of(weapon).effect); };
  // Without a target the effect has to go back at once instead of lingering where it was taken.
  take().StartMoveToTarget(nullptr, weapon, 1);
  EXPECT_THAT(Effects(), IsEmpty());

  take().StartMoveToTarget(&Spawn(dummy, {0, 166}).GetNode(), weapon, 1);
  EXPECT_NEAR(TimeUntil([this] { return Effects().empty(); }), 0.3, 0.05);

  take().StartMove(hero->GetNode(), weapon, {-1, 0, 0}, 1, 1);
  game->Wait(0.45);
  EXPECT_THAT(PlaceOf(*Effects().at(0)), IsNear(-300, 0, 25));
  EXPECT_LT(TimeUntil([this] { return Effects().empty(); }), 0.42);
}

}  // namespace
