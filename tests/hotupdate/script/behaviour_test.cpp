/*
 * Runs script classes as components of scene nodes and compares what they print to the log. The
 * nodes come from JSON in which a ScriptBehaviour names its class, or from AddComponent in a
 * script, and the tests then drive them with frames, input and shutdown. Covered are the
 * callbacks, values taken from a template, adding and finding behaviours, errors inside a
 * callback, and a behaviour that lives on after its domain was replaced.
 */
#include "engine/draw/camera.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "hotupdate/components.h"
#include "hotupdate/script/script_behaviour.h"
#include "support/input_test.h"
#include "support/scripts.h"

namespace {

using namespace ScriptBridge;
using test::LoadScript;
using test::RunScript;
using testing::ElementsAre;
using testing::HasSubstr;

class ScriptBehaviourTest : public test::InputTest {
 protected:
  // Has to happen before a test builds nodes from JSON that names these components.
  ScriptBehaviourTest() { hotupdate::RegisterComponents(engine::Service<engine::ComponentRegistry>()); }

  std::vector<std::string> Printed() const { return log.Lines(engine::LogLevel::Info); }
};

// Note prints a line the first time it comes up, so Update counts once however many frames run.
// The order is left open, but a missing or additional line fails.
TEST_F(ScriptBehaviourTest, EveryCallbackArrivesWithItsArgument) {
  LoadScript(R"(
    local Probe, seen = class("Probe", { base = "Component" }), {}
    local function Note(line)
      if not seen[line] then print(line) end
      seen[line] = true
    end
    for name in ("OnCreate OnEnable OnStart OnDisable OnDestroy OnQuit OnVisible OnInvisible Update FixedUpdate "
                 .. "LateUpdate"):gmatch("%a+") do
      Probe[name] = function(self) Note(name) end
    end
    function Probe:OnFocus(hasFocus) Note("OnFocus " .. tostring(hasFocus)) end
    function Probe:OnPause(isPaused) Note("OnPause " .. tostring(isPaused)) end
    function Probe:OnBeginDrag(event) Note("OnBeginDrag " .. event.dragged.name) end
    function Probe:OnEndDrag(event) Note("OnEndDrag " .. event.position.x - event.pressPosition.x) end
    function Probe:OnTriggerBegin(other) Note("OnTriggerBegin " .. other:GetNode().name) end
    function Probe:OnCollisionBegin(collision) Note("OnCollisionBegin " .. collision.other:GetNode().name) end
  )");
  engine::Node& probe = Show(R"({"name": "Probe", "size": [100, 100], "Image": {}, "ScriptBehaviour": {"Name": "Probe"},
                                 "CircleCollider": {"radius": 50, "isTrigger": false, "touches": ["Default"]}})");
  // Zone leaves isTrigger at its default and is met as a trigger; Wall turns it off and is met as
  // a collision. Both are placed right on the probe.
  Build(R"({"name": "Zone", "CircleCollider": {"touches": ["Default"]}})").SetPosition(probe.Position());
  RunFor(0.1);
  Build(R"({"name": "Wall", "CircleCollider": {"isTrigger": false}})").SetPosition(probe.Position());
  RunFor(0.1);
  // The pointer moves from x = 0 to x = 40, so OnEndDrag prints 40.0.
  Pull({0, 0}, {40, 0});
  Release({40, 0});
  Send(engine::WindowInput::FocusLost);
  Send(engine::WindowInput::Paused);
  probe.Notify([](engine::Component& component) { component.OnVisible(), component.OnInvisible(); });
  // Brings OnQuit, OnDisable and OnDestroy, so the log is read after it.
  Shutdown();

  EXPECT_THAT(Printed(),
              testing::UnorderedElementsAre("OnCreate", "OnEnable", "OnStart", "Update", "FixedUpdate", "LateUpdate",
                                            "OnTriggerBegin Zone", "OnCollisionBegin Wall", "OnBeginDrag Probe",
                                            "OnEndDrag 40.0", "OnFocus false", "OnPause true", "OnVisible",
                                            "OnInvisible", "OnQuit", "OnDisable", "OnDestroy"));
}

TEST_F(ScriptBehaviourTest, ATemplatesValuesFollowTheConstructorAndPointIntoTheCopy) {
  LoadScript(R"(
    local Offer = class("Offer", { base = "Component" })
    function Offer:Constructor() self.price, self.count = 1, 2 end
    function Offer:OnCreate()
      print(self.price, self.count, self.rate, self.sale, self.title, self.tint.g, self.label:Parent() == self:GetNode())
    end
  )");
  // The JSON values arrive after the constructor has run: price goes from 1 to 30, while count,
  // which the JSON does not name, stays 2.
  engine::Node& offer = Build(R"({"children": [{"name": "Label"}], "ScriptBehaviour": {
    "Name": "Offer", "numbers": {"price": 30, "rate": 0.5}, "flags": {"sale": true}, "texts": {"title": "hat"},
    "colors": {"tint": "#00FF00"}, "nodes": {"label": "Label"}}})");
  // The copy must print the same line as its template. The last true in it means that label is the
  // child of the copy and not of the template.
  engine::Node::Instantiate(offer);
  EXPECT_THAT(Printed(), testing::AllOf(testing::SizeIs(2), testing::Each("30\t2\t0.5\ttrue\that\t1\ttrue")));
  EXPECT_EQ(offer.Get<ScriptBehaviour>().ToString(), "Offer");
}

TEST_F(ScriptBehaviourTest, ScriptsAddAndFindBehaviours) {
  constexpr const char* kClasses = R"(
    local Base = class("Base", { base = "Component" })
    function Base:OnCreate() print("created") end
    function Base:OnEnable() print("enabled") end
    local Derived = class("Derived", { base = "Base" })
    function Derived:Constructor() print("constructed") end
  )";
  // A script class is found by its exact class, so asking for Base does not give a Derived,
  // whereas the host type Graphic does find the Image. Of two Derived on one node the first is
  // returned.
  LoadScript(kClasses, R"(
    local node, hidden = Node("a"), ...
    node:SetActive(false)
    local first = node:AddComponent(Derived)
    assert(node:IsActive() and first:GetNode() == node and IsA(first, Component))
    local image = node:AddComponent(Image)
    print("second")
    node:AddComponent(Derived)
    assert(node:GetComponent(Derived) == first and image:GetComponent(Derived) == first)
    assert(node:GetComponent(Base) == nil and first:GetComponent(Graphic) == image and not node:GetComponent(Text))
    print("hidden")
    assert(hidden:GetComponent(Derived))
    hidden:SetActive(true)
    node:DestroyNow()
    assert(not IsAlive(first) and not pcall(first.GetNode, first))
  )");
  RunScript(Build(R"({"active": false, "ScriptBehaviour": {"Name": "Derived"}})"));
  // The order is exact. Behaviours added by the script print no "constructed". The one on the
  // inactive node is constructed after "hidden" and not when the node is built, and its "created"
  // comes twice before "enabled".
  EXPECT_THAT(Printed(), ElementsAre("created", "enabled", "second", "created", "enabled", "enabled", "hidden",
                                     "constructed", "created", "created", "enabled"));
}

TEST_F(ScriptBehaviourTest, AnErrorIsLoggedWithItsPlaceAndTheFrameGoesOn) {
  LoadScript(R"(local Faulty = class("Faulty", { base = "Component" })
    function Faulty:Update() self.missing.field = 1 end
    function Faulty:LateUpdate() print("late") end)");
  // Node is a host type and no script class, so it is reported too. Neither bad name keeps Faulty,
  // on the same node, from running.
  Build(R"({"ScriptBehaviour": [{"Name": "Unknown"}, {"Name": "Node"}, {"Name": "Faulty"}]})");
  RunFrames(2);
  EXPECT_THAT(log.TakeExceptions(),
              ElementsAre("Unknown", HasSubstr("no script class"), HasSubstr("test.lua:3:"), HasSubstr("test.lua:3:")));
  EXPECT_THAT(Printed(), ElementsAre("late", "late"));
}

TEST_F(ScriptBehaviourTest, ItKeepsItsObjectWhenTheDomainIsReplaced) {
  const auto version = [](const std::string& name) {
    LoadScript("local Ticker = class('Ticker', { base = 'Component' }) function Ticker:Update() print('" + name +
               "', self:GetNode().name) end");
  };
  version("old");
  engine::Node& first = Build(R"({"name": "first", "ScriptBehaviour": {"Name": "Ticker"}})");
  // A handle for the last check, which does not keep the object alive.
  const Value object = first.Get<ScriptBehaviour>().ScriptInstance();
  version("new");
  Build(R"({"name": "second", "ScriptBehaviour": {"Name": "Ticker"}})");
  // Takes effect after the updates of the next frame, so the first ticker prints once more, with
  // the old code, and the second prints in both frames.
  first.Destroy();
  RunFrames(2);
  EXPECT_THAT(Printed(), ElementsAre("old\tfirst", "new\tsecond", "new\tsecond"));
  EXPECT_FALSE(object.IsAlive()) << "the old domain ends with its last behaviour";
}

}  // namespace
