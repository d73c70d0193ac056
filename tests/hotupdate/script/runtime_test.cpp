/*
 * Exercises the script runtime from both sides: C++ loads assemblies, creates script objects and
 * invokes methods, and scripts use engine objects, callbacks and tasks. Most tests load a source
 * with LoadScript or run a body with Evaluate or ErrorOf, then check the value, the exception or
 * the log. Several depend on which domain is current, since a further load replaces it and what
 * belonged to the old one may end with it.
 */
#include <thread>

#include "engine/widgets/button.h"
#include "hotupdate/script/runtime/delegates.h"
#include "hotupdate/script/runtime/domain.h"
#include "support/scripts.h"

namespace {

using namespace ScriptBridge;
using test::AssemblyOf;
using test::ErrorOf;
using test::Evaluate;
using test::LoadScript;
using test::RunScript;
using testing::ElementsAre;
using testing::HasSubstr;

using ScriptRuntimeTest = test::EngineTest;

constexpr const char* kShop = R"(
  local Offer = class("Shop.Offer", { base = "Shop.Thing", parameters = { Add = { "int", "Shop.Thing" } } })
  function Offer:Constructor() self.made = "plain" end
  function Offer:Constructor(name, price) self.name, self.price = name, price end
  function Offer:Price() return self.price end
  function Offer:Price(count) return self.price * count end
  function Offer.Add(count, thing) return count end
  function Offer.Fail() error("sold out") end
  local Thing = class("Shop.Thing")
  function Thing:Kind() return "thing" end
)";

TEST_F(ScriptRuntimeTest, WithoutADomainEveryCallIsRefused) {
  EXPECT_FALSE(ScriptRuntime::IsInit());
  EXPECT_THROW(ScriptRuntime::Call("A", "B", nullptr, {}), TypeInitializationError);
  EXPECT_THROW(ScriptRuntime::Invoke(MethodHandle(), nullptr, {}), TypeInitializationError);
  EXPECT_THROW(ScriptRuntime::Instantiate("A", {}), TypeInitializationError);

  LoadScript("");
  // A null assembly raises an exception, and the domain from the load before is gone afterwards.
  EXPECT_THROW(ScriptRuntime::LoadAssembly(engine::ByteView()), ArgumentNullError);
  EXPECT_FALSE(ScriptRuntime::IsInit());
}

TEST_F(ScriptRuntimeTest, AnAssemblyThatFailsLeavesADomainWithoutRegistrations) {
  const engine::Bytes sound = AssemblyOf("");
  const engine::Bytes garbage{1, 2, 3};
  // Pairs of assembly and symbols. The fifth assembly starts with the mark of a precompiled Lua
  // chunk; the last two compile, but declare classes that form a circle or share a name.
  const std::pair<engine::Bytes, engine::Bytes> cases[] = {
      {garbage, {}},
      {sound, garbage},
      {AssemblyOf("if then"), {}},
      {AssemblyOf("error('at the top')"), {}},
      {AssemblyOf("\x1bLua"), {}},
      {AssemblyOf("class('A', { base = 'B' }) class('B', { base = 'A' })"), {}},
      {AssemblyOf("class('A') class('A')"), {}},
  };
  for (const auto& [assembly, symbols] : cases) {
    // A failed load returns false and does not run the callback, yet it still leaves a domain that
    // can be asked for its adaptors.
    EXPECT_FALSE(ScriptRuntime::LoadAssembly(assembly, symbols, [] { ADD_FAILURE() << "finished"; }));
    EXPECT_TRUE(ScriptRuntime::AppDomain().Adaptors().empty());
  }
  // Each failure is logged exactly once.
  EXPECT_EQ(log.Count("加载程序集失败"), std::ssize(cases));

  bool finished = false;
  EXPECT_TRUE(ScriptRuntime::LoadAssembly(sound, {}, [&] { finished = true; }));
  EXPECT_TRUE(finished);
}

TEST_F(ScriptRuntimeTest, MethodsAreFoundByNameAndCountAndChecked) {
  LoadScript(kShop);
  const ScriptObject offer = ScriptRuntime::Instantiate("Shop", "Offer", {"hat", 3});
  EXPECT_EQ(ScriptRuntime::Invoke<int>("Shop", "Offer", "Price", offer, {}), 3);
  // The argument picks the Price that multiplies: 3 * 4 = 12.
  EXPECT_EQ(ScriptRuntime::Invoke<int>("Shop", "Offer", "Price", offer, {4}), 12);
  EXPECT_EQ(ScriptRuntime::Invoke<std::string>("Shop", "Offer", "Kind", offer, {}), "thing");
  // No Price takes two arguments; the call then yields the default int and does not throw.
  EXPECT_EQ(ScriptRuntime::Invoke<int>("Shop", "Offer", "Price", offer, {1, 2}), 0);
  EXPECT_TRUE(ScriptRuntime::Invoke("Shop", "Nothing", "Price", offer, {}).IsNil());
  EXPECT_TRUE(ScriptRuntime::Invoke(ScriptRuntime::GetMethod("ToString", 0), offer, {}).IsNil());
  // Here the method is found and returns 3, but a number is not converted to a string.
  EXPECT_THROW(ScriptRuntime::Invoke<std::string>("Shop", "Offer", "Price", offer, {}), InvalidCastError);

  EXPECT_EQ(ScriptRuntime::Invoke<int>("Shop", "Offer", "Add", nullptr, {2, offer}), 2);
  // Null is accepted where a script class is declared, while a number in that place is refused
  // below.
  EXPECT_EQ(ScriptRuntime::Invoke<int>("Shop", "Offer", "Add", nullptr, {2, nullptr}), 2);
  EXPECT_THROW(ScriptRuntime::Call("Shop", "Offer", "Add", nullptr, {"two", offer}), ArgumentError);
  EXPECT_THROW(ScriptRuntime::Call("Shop", "Offer", "Add", nullptr, {2, 2}), ArgumentError);
}

TEST_F(ScriptRuntimeTest, ConstructorsAreChosenByCount) {
  // The two calls pick different overloads: 5 + 5 * 10 = 55.
  LoadScript(kShop, "local offer = Shop.Offer('hat', 5) return offer:Price() + offer:Price(10)");
  EXPECT_EQ(RunScript(), Value(55));
  EXPECT_EQ(ScriptRuntime::Instantiate("Shop.Offer", {})->Get("made"), Value("plain"));
  EXPECT_TRUE(ScriptRuntime::Instantiate("Shop.Offer", {"hat", 3})->Get("made").IsNil());
  // One argument matches neither constructor. The object is created all the same, with no
  // constructor run and its fields unset.
  EXPECT_TRUE(ScriptRuntime::Instantiate("Shop.Offer", {"hat"})->Get("name").IsNil());
  // Node belongs to the host, so it can be neither instantiated nor looked up as a script type.
  EXPECT_FALSE(ScriptRuntime::Instantiate("Node", {}));

  EXPECT_EQ(ScriptRuntime::GetType("global::Script")->FullName(), "Script");
  EXPECT_FALSE(ScriptRuntime::GetType("Node"));
  EXPECT_THAT([] { ScriptRuntime::GetType("Shop", "Till"); }, testing::ThrowsMessage<KeyNotFoundError>("Shop.Till"));
}

TEST_F(ScriptRuntimeTest, ErrorsTellTheirPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"\n error('broken')", "test.lua:2: broken"},
      {"Nod('a')", "test.lua:1: 'Nod' is not defined"},
      {"Node('a'):Fly()", "test.lua:1: Node has no member 'Fly'"},
      {"Node('a'):SetLocalScale('big')", "test.lua:1: Node.SetLocalScale: expected Vec3, got string"},
      {"Node('a'):Child(2.5)", "expected an integer"},
      {"Node('a'):Child(1 << 40)", "is not from"},
      {"Node.SetActive(Vec2(), true)", "expected Node, got Vec2"},
      {"Node('a'):Get('b')", "test.lua:1: Node.Get: "},
      {"local node = Node('a') node:DestroyNow() return node.name", "the Node has been destroyed"},
      {"local n = Node('a') local rect = n:GetRect() n:DestroyNow() rect:Size()", "RectTransform has been destroyed"},
      {"class('Loose', { base = 'Component' })():GetNode()", "has been destroyed"},
      {"local function Deep() return 1 + Deep() end Deep()", "stack overflow"},
      {"Node('a'):AddComponent(class('Plain'))", "Plain is no component"},
      {"class('Node')", "there is a type Node already"},
      {"local e = Event() e:Connect(nil, 3)", "expected a function"},
  };
  for (const auto& [body, message] : cases) EXPECT_THAT(ErrorOf(body), HasSubstr(message)) << body;

  const std::string symbols = engine::WriteArchive({{engine::Chunk{"test.lua", "shop/offer.lua"}}});
  ScriptRuntime::LoadAssembly(AssemblyOf(kShop), engine::AsBytes(symbols));
  EXPECT_THAT([] { ScriptRuntime::Call("Shop", "Offer", "Fail", nullptr, {}); },
              testing::ThrowsMessage<ScriptError>(HasSubstr("shop/offer.lua:8: sold out")));
}

TEST_F(ScriptRuntimeTest, ScriptsReachNothingOutside) {
  for (const std::string name : {"io", "os", "package", "debug", "require", "load", "loadfile", "dofile"}) {
    EXPECT_THAT(ErrorOf("return " + name), HasSubstr("is not defined")) << name;
  }
  // The chain of "or" passes on the first function that exists, so nil proves all three absent.
  EXPECT_TRUE(Evaluate("return string.dump or ('').dump or coroutine.close").IsNil());
  EXPECT_THAT(ErrorOf("collectgarbage('stop')"), HasSubstr("invalid option"));
  EXPECT_THAT(ErrorOf("setmetatable(Node, {})"), HasSubstr("protected metatable"));
  EXPECT_THAT(ErrorOf("setmetatable(class('A')(), {})"), HasSubstr("protected metatable"));
  // Lua returns the metatable's __metatable field when there is one, so the script gets false and
  // never the table itself.
  EXPECT_EQ(Evaluate("return getmetatable(Node('a'))"), Value(false));
  EXPECT_THAT(ErrorOf("setmetatable({}, { __gc = print })"), HasSubstr("finalizers are not supported"));
}

// The script may fail while its error is turned into text, recurse through the host or wait on
// itself without end; each must surface as an ordinary error. Down adds one nested gsub callback
// per level, and each lap goes 4 levels less deep than the one before: 180, then 176.
TEST_F(ScriptRuntimeTest, ARunawayScriptEndsInAnErrorAndNotWithTheMachinesStack) {
  EXPECT_THAT(ErrorOf("error(setmetatable({}, { __tostring = error }))"), testing::StartsWith("table"));
  EXPECT_THAT(ErrorOf("local A = class('A') function A:ToString() error(self) end error(A())"), HasSubstr("test.lua"));

  // Each lap goes deep inside a coroutine, and comes back in through the host.
  EXPECT_THAT(ErrorOf(R"(
    local function Down(n, f) if n == 0 then f() else ("a"):gsub("a", function() Down(n - 1, f) end) end end
    local function Lap(room)
      coroutine.wrap(Down)(room, function() UtilsExtend.SwitchPlatformFunction(function() Lap(room - 4) end) end)
    end
    Lap(180))"),
              HasSubstr("stack overflow"));

  // Each run of Again yields itself as the next thing to wait for, so the nesting never ends by
  // itself and must hit a limit.
  Evaluate("local function Again() coroutine.yield(Again) end StartTask(nil, Again)");
  EXPECT_THAT(log.TakeExceptions(), ElementsAre(HasSubstr("too deeply")));
}

TEST_F(ScriptRuntimeTest, AnAssemblyMayForbidNewGlobals) {
  // After the load, any new global raises an error, so running the script must not create one
  // behind its back.
  LoadScript("setmetatable(_G, { __newindex = function() error('no new globals') end })", "return IsAlive(Node('a'))");
  EXPECT_EQ(RunScript(), Value(true));
}

// relay calls its argument back through C++, so an error raised inside crosses from script to host
// and back. The same table must come out, not a copy or its text. Yielding across relay and
// endless recursion through it must both fail inside pcall.
TEST_F(ScriptRuntimeTest, ErrorsCrossBothWaysAndKeepWhatWasRaised) {
  const NativeFunction relay = [](const Values& arguments) { return arguments.at(0).Call({}); };
  const NativeFunction fail = [](const Values&) -> Value { throw std::runtime_error("from the host"); };
  const auto native = [](const NativeFunction& function) {
    return detail::Owned(typeid(NativeFunction), std::make_shared<NativeFunction>(function));
  };
  Evaluate(R"(
    local relay, fail = ...
    local raised = {}
    assert(select(2, pcall(relay, function() error(raised) end)) == raised)
    assert(select(2, pcall(relay, function() fail() end)):find("test.lua:5: HostFunction.__call: from the host"))
    assert(not coroutine.wrap(function() return pcall(relay, coroutine.yield) end)())
    local function Loop() relay(Loop) end
    assert(not pcall(Loop))
  )",
           native(relay), native(fail));
}

// Lua finds table keys by raw identity, so the lookup succeeds only if Parent() hands out the same
// value as Node("a") did.
TEST_F(ScriptRuntimeTest, AnObjectOfTheEngineIsOneValue) {
  Evaluate(R"(
    local node = Node("a")
    local seen = { [node] = true }
    assert(seen[Node("b", node):Parent()] and IsA(node, Object) and IsAlive(node))
    node:DestroyNow()
    assert(not IsAlive(node) and tostring(node) == "destroyed Node")
  )");
}

TEST_F(ScriptRuntimeTest, CallbacksEndWithTheirOwnerOrTheirDomain) {
  engine::Node& owner = engine::Node::Create("Owner");
  auto& button = engine::Node::Create("Button").Add<engine::Button>();
  Evaluate(R"(
    local button, owner = ...
    button.onClick:Connect(owner, function() print("of the owner") end)
    button.onClick:Connect(nil, function() print("of the domain") end)
    button.onClick:Connect(button, function() print("of the button") end)
    StartTask(button, function() while true do print("tick") coroutine.yield() end end)
  )",
           button, owner);
  // Destroyed before the first Emit, so the callback of this owner never prints.
  owner.DestroyNow();
  button.onClick.Emit();
  // The new domain ends the remaining callbacks and the task. The second Emit and the two frames
  // therefore add nothing, and "tick" stays the single line that StartTask printed at once.
  LoadScript("");
  button.onClick.Emit();
  RunFrames(2);
  EXPECT_THAT(log.Lines(engine::LogLevel::Info), ElementsAre("tick", "of the domain", "of the button"));
}

TEST_F(ScriptRuntimeTest, AnObjectKeepsItsDomainAndAValueDoesNot) {
  LoadScript(kShop, "return function() end");
  ScriptObject offer = ScriptRuntime::Instantiate("Shop.Offer", {"hat", 3});
  const MethodHandle price = offer.GetType().FindMethod("Price", 0);
  Value function = RunScript();

  // Replaces the current domain, but offer keeps the old one alive, so its method handle still
  // answers 3. The new domain has a class of the same name and still refuses the old object.
  LoadScript(kShop);
  EXPECT_EQ(ScriptRuntime::Invoke<int>(price, offer, {}), 3);
  EXPECT_THROW(ScriptRuntime::Call("Shop", "Offer", "Price", offer, {}), InvalidCastError);
  std::thread([&] { EXPECT_THROW(Value(function).Call({}), NotSupportedError); }).join();

  // Drops the last object of the old domain. The function value and the method handle do not hold
  // it, so both now fail.
  offer = {};
  EXPECT_THROW(function.Call({}), engine::MissingObject);
  EXPECT_THROW(ScriptRuntime::Call(price, nullptr, {}), engine::MissingObject);

  offer = ScriptRuntime::Instantiate("Shop.Offer", {});
  // Shutdown overrides that hold: an object that is still referenced turns empty.
  Shutdown();
  EXPECT_FALSE(offer);
}

// The task waits three times for 0.5, by a number, by a function that yields a host task and by
// another script task, and raises its error after about 1.5. The checks fall at 0.45, 1.45 and
// 1.65, so they would notice a wait that is skipped or doubled.
TEST_F(ScriptRuntimeTest, ATaskWaitsForWhatItYieldsAndLogsWhatItRaises) {
  Evaluate(R"(
    StartTask(nil, function()
      coroutine.yield(0.5)
      print("waited")
      coroutine.yield(function() coroutine.yield(SceneLoader.WaitTask(0.5)) end)
      coroutine.yield(StartTask(nil, function() coroutine.yield(0.5) end))
      error("at the end")
    end)
  )");
  RunFor(0.45);
  EXPECT_EQ(log.Count("waited"), 0);
  RunFor(1);
  EXPECT_EQ(log.Count("waited"), 1);
  EXPECT_EQ(log.Count("at the end"), 0);
  RunFor(0.2);
  EXPECT_THAT(log.TakeExceptions(), ElementsAre(HasSubstr("test.lua:7: at the end")));
}

}  // namespace
