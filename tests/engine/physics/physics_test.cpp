/*
 * Checks which contacts colliders report, to whom and how often. Make builds a node with a
 * collider and a Sensor that writes down what it hears, Step brings the clock to the next fixed
 * step, and the tests compare the sensors' lists. A sensor's react hook changes the scene while
 * contacts are being delivered.
 */
#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Sensor final : public Component {
 public:
  void OnTriggerBegin(Collider& other) override {
    heard.push_back(other.GetNode().name);
    // This may destroy the sensor itself, so nothing here may be used after it.
    if (react) react(other.GetNode());
  }
  void OnCollisionBegin(const Collision&) override { heard.push_back("begin"); }
  void OnCollisionStay(const Collision&) override { heard.push_back("stay"); }
  void OnCollisionEnd(const Collision&) override { heard.push_back("end"); }

  std::vector<std::string> heard;
  std::function<void(Node&)> react;
};

class PhysicsTest : public test::EngineTest {
 protected:
  template <class Kind = CircleCollider>
  Sensor& Make(std::string name, Vec2 at, std::string layer, std::vector<std::string> touches = {}) {
    Node& node = Node::Create(std::move(name));
    // Inactive until the layer and its touches are set, so the collider does not come into play
    // half configured.
    node.SetActive(false);
    node.SetPosition({at, 0});
    auto& collider = node.Add<Kind>();
    collider.layer = std::move(layer);
    collider.touches = std::move(touches);
    node.SetActive(true);
    return node.Add<Sensor>();
  }

  void Step() {
    // The frame run below supplies the part taken off here; the extra microsecond keeps rounding
    // from falling just short of a step.
    clock->Advance(Engine::kFixedStepSeconds - kFrameSeconds + 1e-6);
    RunFrames();
  }
};

TEST_F(PhysicsTest, AContactBeginsOnceBetweenTouchingLayersAndAnewAfterHiding) {
  Sensor& hero = Make("hero", {0, 0}, "Hero", {"Enemy"});
  Sensor& near = Make("near", {0.9f, 0}, "Enemy");
  Make("far", {1.1f, 0}, "Enemy");
  Sensor& parent = Node::Create("parent").Add<Sensor>();
  hero.GetNode().SetParent(&parent.GetNode());
  Step();
  Step();
  // Two steps give one begin. Only hero lists the other's layer, yet both sides hear of it, and
  // the parent does not.
  EXPECT_THAT(hero.heard, ElementsAre("near"));
  EXPECT_THAT(near.heard, ElementsAre("hero"));
  EXPECT_THAT(parent.heard, IsEmpty());

  near.GetNode().SetActive(false);
  near.GetNode().SetActive(true);
  Step();
  EXPECT_THAT(hero.heard, ElementsAre("near", "near"));
}

TEST_F(PhysicsTest, AShotThatEndsOnItsFirstTargetHitsThatOneAlone) {
  Sensor& shot = Make("shot", {0, 0}, "Shot", {"Enemy"});
  Sensor& first = Make("first", {0, 0}, "Enemy");
  Sensor& second = Make("second", {0, 0}, "Enemy");
  // All three lie on one spot, so second is missed only if hiding the shot stops the rest of its
  // contacts. Making and destroying a node here also changes the set of colliders in the middle of
  // the pass.
  shot.react = [&](Node&) {
    shot.GetNode().SetActive(false);
    Make("born", {9, 9}, "Other").GetNode().DestroyNow();
  };
  Step();
  EXPECT_THAT(first.heard, ElementsAre("shot"));
  EXPECT_THAT(second.heard, IsEmpty());
}

TEST_F(PhysicsTest, CollisionsBeginStayAndEnd) {
  Sensor& a = Make<BoxCollider>("a", {0, 0}, "Wall", {"Wall"});
  // With sides of 1 the upright boxes are 0.15 apart; turned, the corner reaches 1.15 - 0.707 =
  // 0.443, inside the other's edge at 0.5.
  Sensor& b = Make<BoxCollider>("b", {1.15f, 0}, "Wall");
  for (Sensor* each : {&a, &b}) each->GetNode().Get<Collider>().isTrigger = false;
  Step();
  b.GetNode().SetRotation(RotationZ(45));  // Its corner now reaches the other box.
  Step();
  Step();
  b.GetNode().DestroyNow();
  Step();
  EXPECT_THAT(a.heard, ElementsAre("begin", "stay", "end"));
}

TEST_F(PhysicsTest, ACrowdGivesTheSameContactsAsTestingEveryPair) {
  const auto anywhere = [] { return Vec2{Random::Range(-9.f, 9.f), Random::Range(-5.f, 5.f)}; };
  std::vector<Sensor*> shots;
  std::vector<Sensor*> enemies;
  for (int i = 0; i < 150; ++i) shots.push_back(&Make<BoxCollider>("shot", anywhere(), "Shot", {"Enemy"}));
  for (int i = 0; i < 400; ++i) enemies.push_back(&Make("enemy", anywhere(), "Enemy"));
  for (Sensor* shot : shots) shot->GetNode().SetRotation(RotationZ(Random::Range(0.f, 360.f)));
  Step();
  // Nothing has moved since the first step, so a contact counted twice would show as a surplus
  // below.
  Step();
  const auto shapeOf = [](Sensor* sensor) { return sensor->GetNode().Get<Collider>().WorldShape(); };
  for (Sensor* enemy : enemies) {
    const auto touches = [&](Sensor* shot) { return shapeOf(shot).Touches(shapeOf(enemy)); };
    EXPECT_EQ(std::ssize(enemy->heard), std::ranges::count_if(shots, touches));
  }
}

TEST_F(PhysicsTest, AColliderThatIsNowhereDoesNotBlindItsLayer) {
  // The shot below lists no layers, so its contact rests on the list given here, which holds for
  // the whole layer.
  Make("lost", {NAN, 0}, "Shot", {"Enemy"});
  Sensor& shot = Make("shot", {0, 0}, "Shot");
  for (const float x : {0.f, 5.f, 9.f}) Make("enemy", {x, 0}, "Enemy");
  Step();
  EXPECT_THAT(shot.heard, ElementsAre("enemy"));
}

TEST_F(PhysicsTest, ComponentsThatAContactHasDestroyedDoNotHearOfIt) {
  Sensor& shot = Make("shot", {0, 0}, "Shot", {"Enemy"});
  shot.react = [&shot](Node&) { shot.GetNode().DestroyNow(); };
  // This second sensor sits on the node that the first one destroys, so its turn must not come.
  shot.GetNode().Add<Sensor>().react = [](Node&) { ADD_FAILURE(); };
  Make("enemy", {0, 0}, "Enemy");
  Step();
}

}  // namespace
}  // namespace engine
