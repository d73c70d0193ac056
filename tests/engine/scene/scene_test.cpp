/*
 * Follows nodes and components through building, running, copying, loading and destruction, with
 * probes writing their callbacks into one journal shared as a service. A test builds a tree from
 * JSON, may hook code onto a line still to come, runs frames and compares the lines in order.
 * Hooks run in the middle of a pass, which is how changes during it are provoked. Placement,
 * includes and coroutines are checked by their results instead.
 */
#include "engine/scene/scene.h"

#include <map>

#include <gmock/gmock.h>

#include "engine/core/coroutine.h"
#include "engine/core/time.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::ThrowsMessage;

struct Journal {
  std::vector<std::string> lines;
  std::map<std::string, std::function<void(Node&)>> hooks;  // Run once, when that line is written.
};

// Writes each of its callbacks into the journal.
class Probe final : public Component {
 public:
  enum class Mode { Off, On };

  void Expose(Fields& fields) override {
    fields("partner", partner);
    fields("mode", mode, "Off On");
    fields("sprite", sprite);
  }

  Ref<Probe> partner;
  Mode mode = Mode::Off;
  Ref<Sprite> sprite;

 private:
  void Write(const std::string& callback) {
    auto& journal = Service<Journal>();
    const std::string& name = GetNode().name;
    // A copy is called p(Clone); cutting at the bracket makes its lines read like the original's.
    // With no bracket the whole name stays.
    const std::string line = name.substr(0, name.find('(')) + '.' + callback;
    journal.lines.push_back(line);
    // The line is already written, so whatever the hook sets off is listed after it. Extracting
    // takes the hook out of the map before it runs, so the same line finds none next time.
    if (auto hook = journal.hooks.extract(line)) hook.mapped()(GetNode());
  }

  void OnCreate() override { Write("create"); }
  void OnEnable() override { Write("enable"); }
  void OnStart() override { Write("start"); }
  void Update(float) override { Write("update"); }
  void OnDisable() override { Write("disable"); }
  void OnDestroy() override { Write("destroy"); }
  void OnQuit() override { Write("quit"); }
};

// Gives null for all paths but one, which serves the tests for a missing scene and a missing
// sprite. The asset is a member and lives as long as this source.
class OneScene final : public AssetSource {
  Asset* FindAsset(std::string_view path) override { return path == "scenes_p/Next" ? &_scene : nullptr; }

  SceneAsset _scene{"Next", R"({"children": [{"name": "n", "Probe": {}}]})"};
};

class SceneTest : public test::EngineTest {
 protected:
  SceneTest() {
    Service<ComponentRegistry>().Add<Probe>("Probe");
    Provide<AssetSource>(std::make_unique<OneScene>());
  }

  // The partner of a is a sibling listed after it, so the reference can be resolved only once b
  // exists.
  Node& BuildFamily() {
    return Build(R"({"name": "p", "Probe": {}, "children": [
        {"name": "a", "Probe": {"partner": "../b", "mode": "On"}}, {"name": "b", "Probe": {}},
        {"name": "hidden", "active": false, "Probe": {}}]})");
  }

  // Runs the frame with the starts and first updates and drops those lines, so a test sees what it
  // causes itself.
  Node& BuildRunningFamily() {
    Node& family = BuildFamily();
    RunFrames();
    Take();
    return family;
  }

  static std::vector<std::string> Take() { return std::exchange(Service<Journal>().lines, {}); }
  static void On(const std::string& line, std::function<void(Node&)> hook) { Service<Journal>().hooks[line] = hook; }
};

TEST_F(SceneTest, CreatesChildrenFirstThenEnablesThenStartsAndLeavesHiddenNodesForLater) {
  Node& family = BuildFamily();
  EXPECT_THAT(Take(), ElementsAre("a.create", "b.create", "p.create", "a.enable", "b.enable", "p.enable"));
  RunFrames();
  EXPECT_THAT(Take(), ElementsAre("a.start", "b.start", "p.start", "a.update", "b.update", "p.update"));
  family.Get("hidden").SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("hidden.create", "hidden.enable"));
}

TEST_F(SceneTest, APassSurvivesNodesThatAreDestroyedMovedOrAddedDuringIt) {
  Node& family = BuildRunningFamily();
  // Under the inactive hidden node b is disabled and misses its update. The new node is created
  // and enabled on the spot and started in this same frame, but not updated yet. Hidden and new
  // are the two children left.
  On("a.update", [](Node& a) {
    a.Get("../b").SetParent(&a.Get("../hidden"));
    Node::Create("new", a.Parent()).Add<Probe>();
    a.DestroyNow();
  });
  RunFrames();
  EXPECT_THAT(Take(), ElementsAre("a.update", "b.disable", "new.create", "new.enable", "a.disable", "a.destroy",
                                  "p.update", "new.start"));
  EXPECT_EQ(family.ChildCount(), 2);
}

TEST_F(SceneTest, NodesDestroyedInOneFrameStillSeeEachOtherAndThenTheirHandlesEmpty) {
  const Ref<Node> family = BuildRunningFamily();
  const Ref<Probe> a = family->Get<Probe>("a");
  const Ref<Node> b = family->Get("b");
  bool sawA = false;
  // a was told to go first, yet its handle must still hold here. A child added to a node in
  // destruction has to go down with it, so late.destroy comes last.
  On("b.destroy", [&](Node& node) {
    sawA = static_cast<bool>(a);
    Node::Create("late", &node).Add<Probe>();
  });
  a->GetNode().Destroy();
  b->Destroy();
  b->Destroy();
  EXPECT_TRUE(a && b);
  RunFrames();
  EXPECT_TRUE(sawA);
  EXPECT_EQ(Take().back(), "late.destroy");
  EXPECT_FALSE(a || b);
  EXPECT_THROW(b->SetActive(true), MissingObject);
}

TEST_F(SceneTest, ANodeCannotBeParkedElsewhereWhileItIsDestroyed) {
  Node& family = BuildRunningFamily();
  Node& shelter = Node::Create("shelter");
  // Had the move taken effect, a node in the middle of its destruction would live on under
  // shelter.
  On("a.disable", [&shelter](Node& a) { a.SetParent(&shelter); });
  family.DestroyNow();
  EXPECT_EQ(shelter.ChildCount(), 0);
}

TEST_F(SceneTest, AThrowingCallbackIsLoggedAndTheOthersRun) {
  BuildRunningFamily();
  On("a.update", [](Node& a) { a.Get("nothing"); });
  RunFrames();
  EXPECT_THAT(Take(), ElementsAre("a.update", "b.update", "p.update"));
  EXPECT_THAT(log.TakeExceptions(), ElementsAre("p/a has no child \"nothing\""));
}

TEST_F(SceneTest, ACopyRefersToItsOwnNodesAndKeepsReferencesThatLeadOutside) {
  Node& family = BuildFamily();
  Node& copy = Node::Instantiate(family);
  EXPECT_EQ(copy.name, "p(Clone)");
  // Both ends were copied, so the reference leads to the copy's b. Below, a is copied alone and
  // keeps the original b.
  EXPECT_EQ(copy.Get<Probe>("a").partner.get(), &copy.Get<Probe>("b"));
  EXPECT_EQ(copy.Get<Probe>("a").mode, Probe::Mode::On);
  EXPECT_EQ(Node::Instantiate(family.Get("a")).Get<Probe>().partner.get(), &family.Get<Probe>("b"));
}

TEST_F(SceneTest, LoadingReplacesAllButTheKeptNodes) {
  Build(R"({"name": "old", "Probe": {}})");
  const Ref<Node> kept = Node::Create("kept");
  kept->KeepAcrossScenes();
  const auto load = TheScene().Load("Next");
  RunFrames();
  EXPECT_TRUE(load->isDone && kept);
  EXPECT_EQ(TheScene().Name(), "Next");
  EXPECT_TRUE(TheScene().Find("n") && !TheScene().Find("old"));
  EXPECT_THROW(TheScene().Load("Other"), MissingObject);
}

TEST_F(SceneTest, QuittingReachesChildrenFirstAndComesBeforeDestruction) {
  BuildRunningFamily();
  std::vector<std::string> beforeDestruction;
  // The list ends with p.disable because Write adds the line before running the hook. No disable
  // of a or b precedes it, so here the parent is disabled before its children, unlike in quitting.
  On("p.disable", [&](Node&) { beforeDestruction = Take(); });
  Shutdown();
  EXPECT_THAT(beforeDestruction, ElementsAre("a.quit", "b.quit", "p.quit", "p.disable"));
}

TEST_F(SceneTest, TransformsComposeAndAFlatScaleHasAFiniteInverse) {
  Node& parent =
      Build(R"({"position": [1, 2], "rotation": 90, "scale": [2, 2, 0], "children": [{"position": [1, 0]}]})");
  Node& child = parent.Child(0);
  // The child's (1, 0) is scaled to (2, 0), turned to (0, 2) and moved by (1, 2), which gives (1,
  // 4).
  EXPECT_NEAR(glm::distance(child.Position(), Vec3(1, 4, 0)), 0, 1e-5);
  // The way back: (-1, 2) less (1, 2) is (-2, 0), turned back (0, 2), halved (0, 1). The depth of
  // 5 meets a scale of 0 and has to become 0, not infinity.
  child.SetPosition({-1, 2, 5});
  EXPECT_NEAR(glm::distance(child.LocalPosition(), Vec3(0, 1, 0)), 0, 1e-5);
  child.SetParent(nullptr, Keep::WorldPlacement);
  EXPECT_NEAR(glm::distance(child.Position(), Vec3(-1, 2, 0)), 0, 1e-5);
  EXPECT_NEAR(ToEuler(child.LocalRotation()).z, 90, 1e-3);
  EXPECT_THROW(parent.SetParent(&Node::Create("below", &parent)), std::invalid_argument);
}

TEST_F(SceneTest, AMoveReachesEveryDescendantWhicheverIsAskedFirst) {
  Node& top =
      Build(R"({"children": [{"name": "a", "children": [{"name": "leaf"}]}, {"name": "b", "position": [0, 5]}]})");
  Node& leaf = top.Get("a/leaf");
  // Asked before the move, so that a remembered position would show up as stale after it.
  EXPECT_EQ(leaf.Position(), Vec3(0));
  top.SetLocalPosition({1, 0, 0});
  EXPECT_EQ(top.Get("b").Position(), Vec3(1, 5, 0));
  EXPECT_EQ(leaf.Position(), Vec3(1, 0, 0));
  leaf.SetParent(&top.Get("b"));
  EXPECT_EQ(leaf.Position(), Vec3(1, 5, 0));
}

TEST_F(SceneTest, SiblingsKeepTheirOrderAsOthersComeAndGo) {
  Node& parent = Node::Create("parent");
  std::vector<Node*> nodes;
  for (const char* name : {"a", "b", "c", "d", "e"}) nodes.push_back(&Node::Create(name, &parent));
  // From a b c d e this leaves c e; the two that return go to the end, c e d a. Without c, d has
  // index 1; with a put first and e gone, a d remains.
  for (const int index : {0, 3, 1}) nodes[index]->SetParent(nullptr);
  EXPECT_EQ(parent.ChildCount(), 2);
  for (const int index : {3, 0}) nodes[index]->SetParent(&parent);
  nodes[2]->DestroyNow();
  EXPECT_EQ(nodes[3]->SiblingIndex(), 1);
  nodes[0]->SetAsFirstSibling();
  nodes[4]->SetParent(nullptr);

  std::string names;
  for (const Node& child : parent.Children()) names += child.name;
  EXPECT_EQ(names, "ad");
}

TEST_F(SceneTest, RectanglesFollowTheirParent) {
  Node& panel = Build(R"({"size": [200, 100], "children": [
      {"name": "corner", "anchor": "top-right", "position": [-10, -5], "size": [20, 20]},
      {"name": "inner", "anchor": "fill", "margin": [10, 0, 30, 20]}]})");
  panel.GetRect().SetSize({400, 300});
  // The top right corner of 400 by 300 is (200, 150) from the centre; adding (-10, -5) gives (190,
  // 145).
  EXPECT_EQ(panel.Get("corner").LocalPosition(), Vec3(190, 145, 0));
  // The margin reads left, top, right, bottom, so the size is 400 - 10 - 30 by 300 - 0 - 20.
  EXPECT_EQ(panel.Get("inner").GetRect().OffsetMin(), Vec2(10, 20));
  EXPECT_EQ(panel.Get("inner").GetRect().Size(), Vec2(360, 280));
}

TEST_F(SceneTest, FaultyTemplatesNameTheNodeAndTheFault) {
  // The first text goes into a child x of an unnamed node, which messages call Root. The partner
  // \"..\" is that node, which has no Probe; the last case breaks the JSON itself.
  const std::pair<const char*, const char*> kCases[] = {
      {R"("Nothing": {})", "Root/x: Nothing: unknown component"},
      {R"("Probe": {"speed": 1})", "Root/x: Probe.speed: unknown field"},
      {R"("Probe": {"mode": "Half"})", "Root/x: Probe.mode: expected one of Off On"},
      {R"("Probe": {"sprite": "a_p/b:c"})", "Root/x: Probe.sprite: there is no asset \"a_p/b:c\""},
      {R"("Probe": {"partner": ".."})", "Root/x: Probe.partner: Root has no"},
      {R"("postion": [0, 0])", "Root/x: postion: unknown key"},
      {R"("size": [1, 2, 3])", "Root/x: size: expected 2 numbers"},
      {R"("size": )", "parse error at line 1"},
  };
  for (const auto& [content, message] : kCases) {
    const std::string json = std::string(R"({"children": [{"name": "x", )") + content + "}]}";
    EXPECT_THAT([&] { Build(json); }, ThrowsMessage<TemplateError>(HasSubstr(message)));
  }
}

TEST(TemplateIncludes, OverlayTheIncludedNodeAndRefuseCircles) {
  const auto read = [](std::string_view path) -> std::optional<std::string> {
    if (path == "loop") return R"({"include": "loop"})";
    if (path == "base") return R"({"A": {"x": 1, "y": 2}, "B": {}, "children": [{"name": "c", "tag": "old"}]})";
    return std::nullopt;
  };
  // Objects merge key by key, so x stays and y becomes 3, while null removes B. Children are
  // matched by name: c keeps its place and takes the new tag, d goes to the end.
  EXPECT_EQ(ResolveIncludes(R"({"include": "base", "A": {"y": 3}, "B": null,
                                "children": [{"name": "d"}, {"name": "c", "tag": "new"}]})",
                            read),
            R"({"A":{"x":1,"y":3},"children":[{"name":"c","tag":"new"},{"name":"d"}]})");
  EXPECT_THROW(ResolveIncludes(R"({"include": "loop"})", read), TemplateError);
  EXPECT_THROW(ResolveIncludes(R"({"include": "none"})", read), TemplateError);
}

Coroutine Inner(std::vector<std::string>* steps) {
  // The test runs at half speed, so this takes 0.98 real seconds: still waiting after 0.9, over
  // after 1.1.
  co_await Seconds(0.49f);
  steps->push_back("waited");
  throw std::runtime_error("inner failed");
}

Coroutine Outer(std::vector<std::string>* steps) {
  steps->push_back("began");
  co_await NextFrame();
  auto inner = Inner(steps);
  // The inner error comes out here and ends this task too, yet it is logged once.
  co_await inner;
  steps->push_back("not reached");
}

TEST_F(SceneTest, TasksWaitInGameTimePassErrorsOnAndEndWithTheirOwner) {
  std::vector<std::string> steps;
  std::vector<std::string> droppedSteps;
  Node& owner = Node::Create("owner");
  const Ref<RunningCoroutine> task = StartCoroutine(Forever(), Outer(&steps));
  // A task runs to its first wait at once, so this one has noted its beginning before its owner
  // goes. It gets no further and logs no error.
  StartCoroutine(owner, Outer(&droppedSteps));
  owner.Destroy();
  Time().scale = 0.5f;
  RunFor(0.9);
  EXPECT_THAT(steps, ElementsAre("began"));
  RunFor(0.2);
  EXPECT_THAT(steps, ElementsAre("began", "waited"));
  EXPECT_THAT(log.TakeExceptions(), ElementsAre("inner failed"));
  EXPECT_FALSE(task);
  EXPECT_THAT(droppedSteps, ElementsAre("began"));
  EXPECT_THAT(log.TakeExceptions(), IsEmpty());
}

}  // namespace
}  // namespace engine
