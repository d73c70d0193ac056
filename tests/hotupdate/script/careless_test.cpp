/*
 * Calls the members of the host API from a script with random arguments, to show that wrong use
 * ends in a script error and not in a crash. The C++ side walks the host's types and members,
 * while the Lua class Careless picks the arguments and keeps returned objects in a pool for later
 * calls. Meet has to run for the types first, then Prepare, and only then Field and Function,
 * which draw on what those two have set up.
 */
#include <ranges>
#include <set>

#include "support/game_test.h"
#include "support/scripts.h"

namespace {

using namespace ScriptBridge;

// Calls a member with whatever fits its parameters: plain values, fresh components, and all that earlier calls have
// returned, be it alive or not. The host's refusal of a stand-in tells what each parameter takes.
constexpr const char* kCareless = R"lua(
  local Careless = class("Careless")
  local standIns, types = {}, {}
  local pool = { true, false, -1, 0, 1, 2, 7, 99, 0.5, "", "127.0.0.1", "ui_p/Kit", {}, { 1, 2 } }
  local kPlain = { ["a boolean"] = "boolean", ["a number"] = "number", ["a string"] = "string", ["a list"] = "table",
                   ["a table"] = "table", ["a function"] = "function" }

  local function Any(list) return list[math.random(math.max(#list, 1))] end

  local function Keep(value)
    if type(value) == "userdata" then pool[#pool + 1] = value end
    for _, item in ipairs(TypeOf(value) == "table" and value or {}) do
      if math.random(#value) <= 2 then Keep(item) end
    end
  end

  local function Fitting(wanted)
    if wanted == "a type" then return types[Any(types)] end
    local fitting = {}
    for _, value in ipairs(pool) do
      local fits = type(value) == kPlain[wanted] or wanted == "an integer" and math.type(value) == "integer"
      if fits or types[wanted] and IsA(value, types[wanted]) then fitting[#fitting + 1] = value end
    end
    return Any(fitting)
  end

  function Careless.Meet(name)
    local face = _G
    for part in name:gmatch("[^.]+") do face = face[part] end
    types[name], types[#types + 1] = face, name
    Keep(select(2, pcall(face)))
    for _, isActive in ipairs({ true, false }) do
      local node = Node("Sample")
      node:SetActive(isActive)
      local isAdded, component = pcall(node.AddComponent, node, face)
      if isAdded then Keep({ node, component }) else node:Destroy() end
    end
  end

  function Careless.Prepare()
    for i = 1, 12 do standIns[i] = class("StandIn" .. i)() end
    pool[#pool + 1] = function() return 1 end
    pool[#pool + 1] = function(first) return pcall(Node.DestroyNow, first) end
    pool[#pool + 1] = function() error("careless") end
    for _, Client in ipairs({ SocketTcp, TcpNet }) do Keep(Client.NewInstance(nil, "127.0.0.1", 1, Node("Net"))) end
    for _, row in ipairs(types) do Keep(select(2, pcall(PlanTable.ConfigManager.GetConfigList, types[row]))) end
  end

  function Careless.Call(call, count)
    local arguments = table.move(standIns, 1, count, 1, {})
    for _ = 0, count do
      local isDone, result = pcall(call, table.unpack(arguments, 1, count))
      if isDone then return Keep(result) or true end
      local wanted, place = tostring(result):match("expected (.-), got StandIn(%d+)")
      if not wanted then return false end
      arguments[tonumber(place)] = math.random(20) > 1 and Fitting(wanted) or nil
    end
  end

  function Careless.Function(name, member, count) return Careless.Call(types[name][member], count) end

  function Careless.Field(name, member)
    local object = Fitting(name) or types[name]
    local isRead = Careless.Call(function() return object[member] end, 0)
    return Careless.Call(function(value) object[member] = value end, 1) or isRead
  end
)lua";

class CarelessScriptTest : public test::GameTest {
 protected:
  // The methods of Careless take no self, so the instance is null and the arguments start at the
  // first declared parameter.
  static bool Call(std::string_view method, const Values& arguments) {
    return ScriptRuntime::Invoke<bool>("Careless", method, nullptr, arguments);
  }

  // How many of the calls got past the checks.
  static int CallEachMember(const HostType& type) {
    // These would end the test's world, look up hosts by any name, or write into the build's data.
    static const std::set<std::string> kSpared = {"Application.Quit",
                                                  "Scene.Load",
                                                  "SceneLoader.LoadScene",
                                                  "SceneLoader.LoadAsyncScene",
                                                  "BundleRegistry.RemoveAssetBundle",
                                                  "BundleRegistry.RemoveAllAssetBundle",
                                                  "TcpNet.NewInstance",
                                                  "TcpNet.ChangeAddrPort",
                                                  "SocketTcp.NewInstance",
                                                  "SocketTcp.ChangeAddrPort",
                                                  "UtilsExtend.PostRequest",
                                                  "UtilsExtend.WriterDecoder"};
    int done = 0;
    for (const auto& [name, member] : type.members) {
      // Skips by the full name of the member, so it leaves out both the field access and all
      // overloads under that name.
      if (kSpared.contains(member.fullName)) continue;
      // Field reads and then writes the member, and counts once if either got through. A member
      // without a getter is not tried as a field.
      if (member.get.thunk) done += Call("Field", {type.name, name});
      for (const HostFunction& overload : member.overloads) {
        done += Call("Function", {type.name, name, std::max(overload.parameterCount, 0)});
      }
    }
    return done;
  }
};

// Under the sanitizers, above all.
TEST_F(CarelessScriptTest, WhateverItCallsTheGameDoesNotCrash) {
  constexpr int kRounds = 3;
  Boot();
  test::LoadScript(kCareless);
  // Not const, because a filter view can only be iterated through a non-const object. The entry
  // for the globals is left out.
  auto types = TheHostApi().Types() | std::views::values |
               std::views::filter([](const HostType& type) { return type.name != HostApi::kGlobals; });
  // Records each type under its name, which Fitting needs to match a wanted type, and fills the
  // pool with an instance and with components on an active and an inactive node.
  for (const HostType& type : types) Call("Meet", {type.name});
  Call("Prepare", {});

  // Objects returned in one round stay in the pool, so later rounds also pass ones that have been
  // destroyed since.
  int done = 0;
  for (int round = 0; round < kRounds; ++round) {
    for (const HostType& type : types) done += CallEachMember(type);
    // Lets the game run on with whatever the round has changed, before the next one starts.
    Play("wait 300");
  }
  // Guards against an empty success: if the checks refused nearly everything, nothing would crash
  // either. Three rounds need more than 3000 completed calls.
  EXPECT_GT(done, 1000 * kRounds);
  // Ending the game here makes its teardown part of the test, and lets the next line also take
  // what that teardown logs.
  game.reset();
  // Exceptions are expected after such calls, so they are taken from the log and dropped.
  log.TakeExceptions();
}

}  // namespace
