/*
 * Checks enemies from their table rows to their death: art, damage, status effects, drops, shots
 * and the places where they appear. Tests change a copied row or the level's bonuses, spawn an
 * enemy from it, let game time pass, and then measure positions, health and live shots. Enemies
 * and shots are pooled, so several tests reuse an object on purpose to see that nothing of its
 * former use remains. Bonuses and rows have to be set before the spawn that is to show them.
 */
#include <ranges>

#include "battle/enemies/drops.h"
#include "battle/enemies/hit_mark.h"
#include "battle/enemies/monster_weapon_motor.h"
#include "battle/run_sprites.h"
#include "battle/weapons/skill_manager.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "run_test.h"

namespace {

using engine::Node;
using engine::Vec2;
using PlanTable::Monster;
using PlanTable::ConfigManager::GetConfigList;
using test::IsNear;
using testing::IsEmpty;
using testing::SizeIs;

class EnemiesTest : public test::RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    StartEmptyRun();
  }

  // A hit by an elemental weapon whose status effect always takes hold, for a second.
  void Afflict(EnemyStatusInfo& enemy, int category, float damage) {
    // Works on a copy, so that the certain effect does not leak into the weapon table that other
    // tests read.
    PlanTable::SkillDetail weapon = *SkillManager::GetSkillDetail(category, 1);
    weapon.BuffProbability = 100;
    enemy.GetNode().Get<EnemyMotor>().PlayAnim(weapon, damage);
  }

  // How far an enemy on the hero's right comes nearer in that time.
  float Advance(const EnemyStatusInfo& enemy, double seconds) {
    const float before = PlaceOf(enemy.GetNode()).x;
    game->Wait(seconds);
    // An enemy on the right walks towards smaller x, so coming nearer is positive and being driven
    // back is negative.
    return before - PlaceOf(enemy.GetNode()).x;
  }

  // Lets a monster that stands off the hero's line fire once, and gives its shots.
  std::vector<Node*> Fire(int monsterId) {
    // The row is kept in the fixture, so it outlives this call along with the enemy made from it.
    // Standing still makes the shots start exactly at kShooterPlace.
    shooter = RowOf<Monster>(monsterId);
    shooter.MoveSpeed = 0;
    for (Node* node : Enemies()) node->DestroyNow();
    // Old shots have to be gone first, or the wait below would end at once and return them. A new
    // enemy fires half a second after it appears, hence the 0.55.
    game->RunUntil([this] { return EnemyShots().empty(); });
    Spawn(shooter, kShooterPlace);
    game->RunUntil([this] { return !EnemyShots().empty(); }, 0.55);
    return EnemyShots();
  }

  // About 142 from the hero, which is inside the range of the monsters fired from here; row 4
  // holds its fire at 151.
  static constexpr Vec2 kShooterPlace{140, 24};
  Monster shooter;
};

TEST_F(EnemiesTest, EveryRowHasItsTemplatesAndArt) {
  for (const Monster* monster : GetConfigList<Monster>()) {
    SCOPED_TRACE(monster->Id);
    EXPECT_TRUE(RunSprites::Monster(monster->Image));
    if (monster->Skill.empty()) continue;
    EXPECT_TRUE(ResourcesLoader::LoadPrefab("enemy/weapon/" + monster->Skill));
    EXPECT_TRUE(ResourcesLoader::LoadAtlas("EnemySkill_p/" + monster->Skill));
    EXPECT_TRUE(ResourcesLoader::LoadAtlas("EnemySkill_p/" + monster->HitEffect));
  }
  for (const auto* item : GetConfigList<PlanTable::Item>()) {
    EXPECT_TRUE(ResourcesLoader::LoadPrefab(Drops::Address(item->Name))) << item->Name;
  }
  for (const auto* weapon : GetConfigList<PlanTable::SkillDetail>()) {
    const WeaponArt& art = WeaponArt::Of(*weapon);
    // A missing hit effect is accepted only where the row names none.
    EXPECT_TRUE(art.effect.frames && (art.hitFrames || weapon->HitEffect.empty())) << weapon->Name;
  }
}

TEST_F(EnemiesTest, DefenceComesOffEachHitAndAnEnemyLivesOnAtZero) {
  // The bonuses are percentages: 50 health becomes 100 and a defence of 2 becomes 4, so a hit of 3
  // does nothing and one of 4.5 leaves 0.5.
  level.EnemyHpAdd = level.EnemyACAdd = 100;
  dummy.HP = 50;
  dummy.Def = 2;
  dummy.Exp = 7;
  dummy.Drop1 = "4#3";
  dummy.Dropweight1 = 1000;
  EnemyStatusInfo& enemy = Spawn(dummy, {300, 0});
  const Node& numbers = enemy.GetNode().Get("dmg");
  EXPECT_EQ(enemy.DeductHpAnim(3), 0);
  EXPECT_EQ(enemy.DeductHpAnim(4.5f), 0.5f);
  EXPECT_EQ(numbers.ChildCount(), 0);

  // DeductHpAnim works out what gets through, and DeductHp takes it and shows the number. Here 104
  // less 4 brings the health to exactly zero, which does not kill.
  enemy.DeductHp(enemy.DeductHpAnim(104));
  EXPECT_EQ(numbers.Child(0).Get<engine::Text>().GetText(), "-100");
  EXPECT_THAT(Enemies(), SizeIs(1));
  enemy.DeductHp(0.5f);
  // This one strikes an enemy that is already dead. Experience, the death count and the drop must
  // still be given once.
  enemy.DeductHp(0.5f);
  EXPECT_THAT(Enemies(), IsEmpty());
  EXPECT_EQ(GlobalConfig::Exp, 7);
  EXPECT_EQ(hero->Attribute.EnemyDeathCount, 1);
  ASSERT_THAT(ChildrenOf("ItemRoot"), SizeIs(1));
  EXPECT_THAT(PlaceOf(world->Get("ItemRoot/4-3")), IsNear(300, 0, 0.1));
}

TEST_F(EnemiesTest, InACrowdOnlyTheLastWoundedShowTheirBars) {
  std::vector<EnemyStatusInfo*> crowd;
  const auto wound = [](EnemyStatusInfo* enemy) { enemy->DeductHpAnim(1); };
  const auto showsBar = [](EnemyStatusInfo* enemy) { return enemy->GetNode().Get("Head").IsActive(); };
  while (crowd.size() < EnemyStatusInfo::kMostWoundBars + 2) crowd.push_back(&Spawn(dummy, {300, 0}));
  std::ranges::for_each(crowd | std::views::take(EnemyStatusInfo::kMostWoundBars), wound);

  // Wounding the first enemy again makes it the most recent, so the last one's wound takes the bar
  // from the second enemy instead.
  wound(crowd[0]);
  wound(crowd.back());
  EXPECT_TRUE(showsBar(crowd[0]));
  EXPECT_FALSE(showsBar(crowd[1]));
  EXPECT_TRUE(showsBar(crowd.back()));

  // The dead and the destroyed give their places up.
  crowd[0]->DeductHp(crowd[0]->Hp() + 1);
  crowd.back()->GetNode().DestroyNow();
  // DestroyNow has freed this enemy, so its pointer must not be read again. The one killed above
  // is pooled and may stay in the list.
  crowd.pop_back();
  wound(crowd[1]);
  wound(crowd.back());
  // Two places came free and two fresh wounds filled them, so the limit is reached exactly and the
  // third enemy keeps its bar.
  EXPECT_EQ(std::ranges::count_if(crowd, showsBar), EnemyStatusInfo::kMostWoundBars);
  EXPECT_TRUE(showsBar(crowd[2]));
}

TEST_F(EnemiesTest, AHitThatGetsNoMarkStillLands) {
  dummy.HP = 1000;
  EnemyStatusInfo& enemy = Spawn(dummy, {300, 0});
  PlanTable::SkillDetail weapon = *SkillManager::GetSkillDetail(WeaponRules::kBlizzard, 1);
  // A chance below zero rules the status effect out, so the health lost is the hits alone, 1 each.
  weapon.BuffProbability = -1;
  // The first round goes over the limit of marks. The second, after a wait, shows that finished
  // marks have made room again.
  for (const int hits : {HitMark::kMostShown + 10, 5}) {
    const float before = enemy.Hp();
    for (int hit = 0; hit < hits; ++hit) enemy.GetNode().Get<EnemyMotor>().PlayAnim(weapon, 1);
    int marks = 0;
    for (Node& mark : enemy.GetNode().Get("Anim").Children()) marks += mark.Get<engine::SpriteRenderer>().IsLive();
    EXPECT_EQ(marks, std::min(hits, HitMark::kMostShown));
    game->Wait(2);
    EXPECT_EQ(before - enemy.Hp(), hits);
  }
}

TEST_F(EnemiesTest, DeathsAreHeardEveryTwoSecondsAndRareDropsAlways) {
  dummy.Dropweight1 = 1000;
  // Deaths fall at 0, 0.7, 1.4 and 2.1 seconds, so the first and the last are heard. Of the drops
  // only the two of item 10 make a sound, although they come 0.7 seconds apart.
  for (const char* drop : {"4#1", "10#1", "10#1", "4#1"}) {
    dummy.Drop1 = drop;
    Spawn(dummy, {300, 0}).DeductHp(1e6);
    game->Wait(0.7);
  }
  EXPECT_THAT(TimesOf("怪物死亡"), SizeIs(2));
  EXPECT_THAT(TimesOf("物品掉落"), SizeIs(2));
}

TEST_F(EnemiesTest, ABossLeavesEquipmentThatThePickupPutsIntoTheSave) {
  dummy.Group = RowOf<Monster>(26).Group;
  // Equipment is left by chance, so bosses die until one leaves some. At 60 from the hero it is
  // then picked up without a step.
  for (int death = 0; death < 1000 && ChildrenOf("ItemRoot").empty(); ++death) Spawn(dummy, {60, 0}).DeductHp(1e6);
  const std::string drop = ChildrenOf("ItemRoot").at(0)->name;
  const auto& piece = RowOf<PlanTable::Equip>(std::stoi(drop.substr(drop.find('-') + 1)));
  EXPECT_THAT(TimesOf("物品掉落"), SizeIs(1));
  game->Wait(0.4);
  EXPECT_EQ(Floating(), "获得 " + piece.Name + "x1");
  EXPECT_THAT(DataBase::GetRoleData().EquipageMap, testing::ElementsAre(testing::Pair(testing::_, piece.Id)));
}

TEST_F(EnemiesTest, ADamageWaitsForItsAnimationAndABurnTicksEvenThroughAPause) {
  EnemyStatusInfo& enemy = Spawn(dummy, {300, 0});
  game->Tap("GameInfo/Pause");
  Afflict(enemy, 12, 100);
  game->Wait(0.4);
  EXPECT_EQ(enemy.Hp(), dummy.HP);
  game->Wait(0.2);
  // The hit of 100 has landed together with the first burn tick of 10. The effect lasts a second,
  // so at most one more tick may follow.
  EXPECT_EQ(enemy.Hp(), dummy.HP - 110);
  game->Wait(3);
  EXPECT_GE(enemy.Hp(), dummy.HP - 120);
}

TEST_F(EnemiesTest, EachElementSlowsAndWearsDownInItsOwnMeasure) {
  struct Case {
    int weapon;
    float speedShare;
    float tick;
  };
  dummy.MoveSpeed = 100;
  for (const Case& c : {Case{6, 0, 0}, {9, 0.8f, 8}, {12, 0.9f, 10}, {15, 0.5f, 5}}) {
    SCOPED_TRACE(c.weapon);
    EnemyStatusInfo& enemy = Spawn(dummy, {500, 0});
    Afflict(enemy, c.weapon, 100);
    // Unslowed, 0.8 seconds at speed 100 cover 80. Weapon 9 leaves 0.8 of that, so 64, and costs 8
    // health on top of the hit.
    EXPECT_NEAR(Advance(enemy, 0.8), 80 * c.speedShare, 2);
    EXPECT_EQ(enemy.Hp(), dummy.HP - 100 - c.tick);
  }
}

TEST_F(EnemiesTest, SlowsStackUntilTheFirstEnds) {
  dummy.MoveSpeed = 60;
  EnemyStatusInfo& enemy = Spawn(dummy, {200, 0});
  EXPECT_NEAR(Advance(enemy, 0.5), 30, 1.1);
  Afflict(enemy, 6, 1);
  EXPECT_NEAR(Advance(enemy, 0.5), 0, 1.1);
  Afflict(enemy, 6, 1);
  // Each of the two slows takes off the full speed of 60, so together they drive the enemy back at
  // 60. When the first ends, a second after it began, the second goes with it and the full speed
  // returns.
  EXPECT_NEAR(Advance(enemy, 0.5), -30, 2.1);
  EXPECT_NEAR(Advance(enemy, 0.25), 15, 2.1);
  game->Wait(5);
  // Five seconds would carry it well past the hero; it halts 32 short.
  EXPECT_NEAR(PlaceOf(enemy.GetNode()).x, 32, 1);
}

TEST_F(EnemiesTest, APooledEnemyKeepsNothingOfItsLastLife) {
  Monster caster = RowOf<Monster>(26);
  // Its death must neither open a choice nor leave anything on the ground, as either would disturb
  // the measurements below.
  caster.Exp = caster.Dropweight1 = caster.Dropweight2 = 0;
  EnemyStatusInfo& first = Spawn(caster, {250, 100});
  game->Wait(0.6);
  Afflict(first, 6, 50);
  Afflict(first, 9, 50);
  first.DeductHp(1e6);

  dummy.MoveSpeed = 60;
  EnemyStatusInfo& second = Spawn(dummy, {500, 0});
  // The rest proves something only if the pool has handed out the very same enemy.
  ASSERT_EQ(&second, &first);
  EXPECT_EQ(second.GetNode().Get("Anim").ChildCount() + second.GetNode().Get("dmg").ChildCount(), 0);
  EXPECT_FALSE(second.GetNode().Get("Head").IsActive());
  EXPECT_NEAR(Advance(second, 0.5), 30, 1.1);

  // The old poison would end now, and the old hits are carried by the animations that this one reuses.
  Afflict(second, 6, 1);
  // The old poison's end falls inside these 0.9 seconds. If it acted on this life, it would lift
  // the new slow and the enemy would walk.
  EXPECT_NEAR(Advance(second, 0.9), 0, 1.1);
  EXPECT_EQ(second.Hp(), dummy.HP - 1);
}

TEST_F(EnemiesTest, AnAimedShotComesWithinRangeAndHurtsAfterItsBurst) {
  Monster shy = RowOf<Monster>(4);
  shy.MoveSpeed = 0;
  Spawn(shy, {151, 0});
  game->Wait(1.2);
  EXPECT_THAT(EnemyShots(), IsEmpty());

  level.EnemyDcAdd = 100;
  hero->Attribute.Def = hero->Attribute.Heal = 0;
  ASSERT_THAT(Fire(4), SizeIs(1));
  ASSERT_TRUE(game->RunUntil([this] { return EnemyShots().empty(); }, 0.55));
  // The shot is gone but its burst is still playing, so the health is untouched; the 8 points go
  // when the burst is over.
  EXPECT_EQ(hero->Hp(), 40);
  game->Wait(0.55);
  EXPECT_EQ(hero->Hp(), 32);
  EXPECT_FALSE(game->RunUntil([this] { return !EnemyShots().empty(); }, 6.8));
  EXPECT_TRUE(game->RunUntil([this] { return !EnemyShots().empty(); }, 0.3));
}

TEST_F(EnemiesTest, APooledShotKeepsNothingOfItsLastFlight) {
  auto& body = hero->GetNode().Get<engine::Collider>();
  // With its collider off the hero stops no shot, so each flies its whole way. The test reports
  // the hits itself.
  body.SetEnabled(false);
  for (const auto& [boss, archer] : {std::pair(27, 8), {28, 5}}) {
    SCOPED_TRACE(boss);
    // The last shot of the pattern is still waiting to leave when it is the first to be parked.
    const std::vector<Node*> pattern = Fire(boss);
    // Parking from the back puts the last shot first in the pool's queue, so it is the one that
    // the archer gets next.
    for (const Node* shot : pattern | std::views::reverse) shot->Get<MonsterWeaponMotor>().OnTriggerBegin(body);

    ASSERT_THAT(Fire(archer), testing::ElementsAre(pattern.back()));
    game->Wait(1);
    // A point 250 along the line through the hero, at about (-106, -18). A leftover delay or
    // direction from the boss's pattern would miss it.
    const Vec2 end = kShooterPlace - glm::normalize(kShooterPlace) * 250.f;
    EXPECT_THAT(PlaceOf(*pattern.back()), IsNear(end.x, end.y, 5));
    EXPECT_NEAR(TimeUntil([this] { return EnemyShots().empty(); }), 3, kTwoFrames);
  }
}

TEST_F(EnemiesTest, BossPatternsHaveTheirCountDirectionsAndDelays) {
  struct Case {
    int boss;
    int shots;
    int (*degrees)(int shot);
    int (*delayMills)(int shot);
    float speed;
    Vec2 center = kShooterPlace;
    float ringRadius = 0;
  };
  const auto atOnce = [](int) { return 0; };
  // Angles may pass 360 and are wrapped when compared. For boss 31, shot 12 opens the second ring:
  // 180 + 360 + 15 = 555, or 195 degrees, 540 ms after the first. Boss 27 makes two full turns,
  // its last shot leaving at 1050 ms.
  const Case cases[] = {
      {27, 36, [](int k) { return 180 + 20 * k; }, [](int k) { return 30 * k; }, 1000 / 2.6f},
      {31, 24, [](int k) { return 180 + 30 * k + 15 * (k / 12); }, [](int k) { return 540 * (k / 12); }, 1000 / 2.6f},
      {26, 6, [](int k) { return 180 + 60 * k; }, atOnce, 400 / 1.25f},
      {28, 16, [](int k) { return 180 + 44 * (k % 8) + (k < 8 ? -42 : 42); }, [](int k) { return 540 * (k / 8); },
       500 / 1.58f},
      {29, 8, [](int k) { return 45 * k; }, atOnce, 500 / 1.58f, kShooterPlace, 500},
      {34, 8, [](int k) { return 45 * k; }, atOnce, 500 / 2.f, {0, 0}, 500},
  };
  hero->GetNode().Get<engine::Collider>().SetEnabled(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boss);
    const std::vector<Node*> shots = Fire(c.boss);
    ASSERT_THAT(shots, SizeIs(c.shots));
    // A shot of a ring starts opposite to its direction and so flies through the centre: at 0
    // degrees and radius 500 it begins 500 to the left.
    const auto startOf = [&](int k) { return c.center - engine::Turned({c.ringRadius, 0}, c.degrees(k)); };

    std::vector<bool> hasLeft(c.shots);
    // Seventy frames are about 1167 ms, enough for the latest shot to leave.
    for (int frame = 1; frame <= 70; ++frame) {
      game->RunFrame();
      for (int k = 0; k < c.shots; ++k) {
        const Vec2 step = PlaceOf(*shots[k]) - startOf(k);
        // Each shot is judged once, on the first frame that moves it. That step is one frame's
        // travel, so 60 times its length is the speed per second.
        if (hasLeft[k] || glm::length(step) < 0.1) continue;
        hasLeft[k] = true;
        EXPECT_EQ(test::DegreesOf(step), c.degrees(k) % 360) << "shot " << k;
        EXPECT_NEAR(glm::length(step) * 60, c.speed, 1) << "shot " << k;
        EXPECT_NEAR((frame - 1) * 1000 / 60.0, c.delayMills(k), 18) << "shot " << k;
      }
    }
    EXPECT_THAT(hasLeft, testing::Each(true));
  }
}

TEST_F(EnemiesTest, BossesStandCastingOutliveTheirShotsAndFireAgain) {
  struct Case {
    int boss;
    double standsUntil;
    double shotsUntil;
    double firesAgainAt;
  };
  // Times count from the first shot. Boss 27's last shot leaves at 1.05 and flies for 2.6 seconds,
  // which gives 3.65.
  const Case cases[] = {{27, 1.08, 3.65, 7}, {31, 0.54, 3.14, 6}, {26, 4, 4, 8},
                        {28, 2.12, 2.12, 6}, {29, 1.58, 1.58, 6}, {34, 2, 2, 6}};
  hero->GetNode().Get<engine::Collider>().SetEnabled(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boss);
    game->RunUntil([this] { return EnemyShots().empty(); });
    Node& boss = Spawn(RowOf<Monster>(c.boss), {290, 0}, MonsterType::Boss).GetNode();
    EXPECT_NEAR(TimeUntil([this] { return !EnemyShots().empty(); }), 0.5, kTwoFrames);

    // The start is captured as the wait begins; the later waits are added to this one, so all
    // three are measured from the same moment.
    double seconds = TimeUntil([&, start = boss.Position()] { return boss.Position() != start; });
    EXPECT_NEAR(seconds, c.standsUntil, kTwoFrames);
    EXPECT_NEAR(seconds += TimeUntil([this] { return EnemyShots().empty(); }), c.shotsUntil, kTwoFrames);
    EXPECT_NEAR(seconds += TimeUntil([this] { return !EnemyShots().empty(); }), c.firesAgainAt, kTwoFrames);
    boss.DestroyNow();
  }
}

TEST_F(EnemiesTest, ATornadoCirclesAndComesBack) {
  hero->GetNode().Get<engine::Collider>().SetEnabled(false);
  Spawn(RowOf<Monster>(26), {340, 0}, MonsterType::Boss);
  game->RunUntil([this] { return !EnemyShots().empty(); });
  const Node& tornado = *EnemyShots()[0];
  const Vec2 start = PlaceOf(tornado);
  game->Wait(1.25);
  // It flies 400 out, swings 60 degrees around its start at that distance, which leads to (-200,
  // 346), and returns.
  EXPECT_THAT(PlaceOf(tornado) - start, IsNear(-400, 0, 10));
  game->Wait(1.5);
  EXPECT_THAT(PlaceOf(tornado) - start, IsNear(-200, 346, 15));
  game->Wait(1.2);
  EXPECT_THAT(PlaceOf(tornado) - start, IsNear(0, 0, 25));
}

TEST_F(EnemiesTest, EnemiesComeInRowsUntilTheHeroMovesAndThenAheadOfIt) {
  const auto rows = spawner->GeneratePos(5);
  ASSERT_THAT(rows, SizeIs(5));
  // Positions are in world units, 72 pixels each. The fourth position opens the second row, so a
  // row holds three.
  const Vec2 along = Vec2(rows[1] - rows[0]) * 72.f;
  const Vec2 outward = Vec2(rows[3] - rows[0]) * 72.f;
  EXPECT_THAT(glm::abs(along) + glm::abs(outward), IsNear(128, 180, 0.1));

  Walk({1, 0}, 1);
  spawner->GenerateByBrushMon({.Mon = {"12#3", "12#2", "12#1#1", "1#4"}});
  std::vector<int> degrees;
  for (const Node* enemy : Enemies()) {
    const Vec2 away = enemy->Position() - hero->GetNode().Position();
    degrees.push_back(test::DegreesOf(away));
    EXPECT_NEAR(glm::length(away), 12, 2.01);
  }
  // The hero walked right, so straight ahead is 0 degrees and the enemies stand within 15 degrees
  // of it.
  EXPECT_THAT(degrees, testing::ElementsAre(345, 0, 15, 355, 15));
  EXPECT_EQ(Enemies()[2]->name, "Ordinary-12-000003");
}

}  // namespace
