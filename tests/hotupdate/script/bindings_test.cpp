/*
 * Calls the host's API from scripts and checks the results on both sides. Short expressions are
 * compared as text, while longer scripts assert for themselves or print lines that the test waits
 * for in the log. Records declared in script are held against the bytes of the compiled messages,
 * first in memory and then over HTTP and TCP. The rest covers timers, events and tweens, file
 * access, loading an assembly from files, and a script at work inside the running game.
 */
#include "engine/core/files.h"
#include "engine/input/input.h"
#include "foundation/utils/bytes.h"
#include "hotupdate/script/register.h"
#include "protocol/messages/catalogue.h"
#include "protocol/serializer/proto.h"
#include "support/game_test.h"
#include "support/message_server.h"
#include "support/net_test.h"
#include "support/scripts.h"

namespace {

using namespace ScriptBridge;
using Serializer::Proto::Marshal;
using test::ErrorOf;
using test::Evaluate;
using test::LoadScript;
using test::MessageServer;
using test::RunScript;
using testing::HasSubstr;

using BindingsTest = test::NetTest;

// Passed to LoadScript ahead of a script's own text. The fields carry no numbers and some names
// differ from the compiled message, List for RankBeanList, so keep their order in step with the
// compiled types.
constexpr const char* kRecords = R"(
  class("Net.Rank", { fields = { "RoleId: long", "Name: string", "HeadImg: string", "Val: long", "Time: long" } })
  class("Net.Ranks", { fields = { "List: list<Net.Rank>" } })
  class("Net.Mixed", { fields = { "flag: bool", "share: float", "data: bytes", "byId: map<int, ServiceData.RankBean>",
                                  "next: Net.Mixed" } })
)";

// The values are edge cases: an id that does not fit in 32 bits, a negative number, a text set to
// empty, and HeadImg and Time left unset.
ServiceData::ResRankList Ranks() {
  ServiceData::ResRankList ranks;
  const auto bean = ranks.RankBeanList.emplace_back(std::make_shared<ServiceData::RankBean>());
  bean->RoleId = 1LL << 40;
  bean->Name = "";
  bean->Val = -3;
  return ranks;
}

TEST_F(BindingsTest, EveryTypeThatScriptsCountOnIsBound) {
  // EXPECT and not ASSERT, so one run lists every name that is not bound.
  for (const std::string_view name : Register::RegisterHostBinding()) EXPECT_TRUE(TheHostApi().Find(name)) << name;
}

TEST_F(BindingsTest, ValuesPassBothWays) {
  // Each expression is evaluated to one value and compared as text. The first works out as (2, 4,
  // 0) + (0, 0, -1) = (2, 4, -1), halved to (1, 2, -0.5). Positions passed to the host count from
  // 0: CutArray from 1 for 2 items gives b and c, and Get(2) gives the b of a\0b, which is 98.
  // Functions with an out value return it second, hence select(2, ...). Tasks take milliseconds
  // and report seconds, 250 as 0.25.
  const std::pair<const char*, const char*> cases[] = {
      {"(Vec3(1, 2) * 2 + -Vec3(0, 0, 1)) / 2", "(1, 2, -0.5)"},
      {"Vec2(1, 2) == Vec2(1, 2) and Vector(1, 2, 3, 4, 5) == Vector(1, 2, 3, 4) and Vec2() ~= Vec3()", "true"},
      {"UtilsExtend.ByesToHex(UtilsExtend.IntToBytes(1)) .. #Bytes('abc')", "000000013"},
      {"Compress.Decompress(Compress.CompressData('a\\0b')):Get(2)", "98"},
      {"select(2, UtilsExtend.dayStr(61))", "1"},
      {"UtilsExtend.NumSplit(0) .. UtilsExtend.NumSplit('0') .. UtilsExtend.NumSplit(5000000000)", "05,000,000,000"},
      {"UtilsExtend.platForm == Platform.Linux and UtilsExtend.dtStart", "0"},
      {"UtilsExtend.CutArray({ 'a', 'b', 'c' }, 1, 2)[2]", "c"},
      {"UtilsExtend.Count(class('Two', { interfaces = { 'IEnumerable<byte>' } })())", "0"},
      {"#UtilsExtend.ToTypeList(Object, { Node('a'), Node('b') })", "2"},
      {"MyTween.TweenState.Create(Vec3(1), Vec3(2), 0, 0).StartState", "(1, 0, 0)"},
      {"select(2, RUtils.TryDequeue({ 'a', 'b' }))", "a"},
      {"PlanTable.ConfigManager.GetConfigById(PlanTable.Level, 2).Id", "2"},
      {"TaskHelper.NewRoundTask(nil, 250, print):InvokeGap() .. ' ' .. UIManager.NewRoundTask(nil, 500, "
       "print):InvokeGap()",
       "0.25 0.5"},
      {"PlanTable.ConfigManager.GetConfigById(PlanTable.Level, 0)", "nil"},
      {"SkillManager.GetSkillDetail(1, 2).Level", "2"},
      {"MyTween.EasyUtil.TweenSmooth(Vec2(), Vec2(2, 4), 0.5, MyTween.Ease.EaseType.Liner)", "(1, 2)"},
      {"JsonMapper.ToJson({ b = { 1, 2.5 }, a = ServiceData.ResServerTimeNow() })", R"({"a":{"Sec":0},"b":[1,2.5]})"},
      {R"(JsonMapper.ToObject(ServiceData.ResLoginToGame, '{"Data":{"PassMap":{"3":true}}}').Data.PassMap[3])", "true"},
      {"UtilsExtend.DecodeJson(nil, '{')", "nil"},
      {"PlayerCache.StoreInSettings('k', 12) or PlayerCache.RestoreFromSettings('k', 'int') + 1", "13"},
  };
  for (const auto& [expression, expected] : cases) {
    EXPECT_EQ(Evaluate(std::string("return ") + expression).ToString(), expected) << expression;
  }
  EXPECT_THAT(ErrorOf("PlanTable.Level.GetConfigById(1).Name = 'x'"), HasSubstr("cannot be changed"));
  // A table that contains itself ends in an error at a depth limit instead of endless recursion.
  EXPECT_THAT(ErrorOf("local t = {} t[1] = t JsonMapper.ToJson(t)"), HasSubstr("nested too deeply"));
  EXPECT_THAT(ErrorOf("Node('a'):AddComponent(Canvas).sorting.layer = 99"), HasSubstr("99 is no SortingLayer"));
  // Two bytes from offset 1 would end at 3, past the length of 2.
  EXPECT_THAT(ErrorOf("Bytes(2):Write(1, 'ab')"), HasSubstr("do not fit"));
}

TEST_F(BindingsTest, AScriptsRecordIsWrittenAsTheCompiledOneIs) {
  // The two texts change places on reading: Name, written as "", arrives as nil, and HeadImg, left
  // unset, arrives as "". The script swaps them back before Marshal, as the bytes would differ
  // otherwise. Leaving out the last byte must make Unmarshal fail. The mixed record goes through a
  // clone and through JSON, and both have to keep the number key 4 and the type of the nested
  // record.
  LoadScript(kRecords, R"(
    local Proto, compiled = Serializer.Proto, ...
    local ranks = Proto.Unmarshal(Net.Ranks, compiled)
    local rank = ranks.List[1]
    assert(rank.RoleId == 1 << 40 and rank.Name == nil and rank.HeadImg == "" and rank.Val == -3 and rank.Time == 0)
    rank.Name, rank.HeadImg = "", nil
    assert(Proto.Marshal(ranks) == compiled)
    assert(not pcall(Proto.Unmarshal, Net.Ranks, compiled:Text():sub(1, -2)))

    local mixed = Net.Mixed()
    mixed.share, mixed.data, mixed.byId, mixed.next = 0.5, Bytes("ab"), { [4] = ServiceData.RankBean() }, Net.Mixed()
    mixed.byId[4].Val = 9
    for _, copy in ipairs({ Proto.CloneObject(mixed), JsonMapper.ToObject(Net.Mixed, JsonMapper.ToJson(mixed)) }) do
      assert(copy.share == 0.5 and copy.data:Text() == "ab" and copy.byId[4].Val == 9 and TypeOf(copy.next) == Net.Mixed)
    end
    mixed.next = mixed
    assert(select(2, pcall(Proto.Marshal, mixed)):find("nested too deeply"))
  )");
  RunScript(Marshal(Ranks()));
}

TEST_F(BindingsTest, ScriptsTalkToBothServersInTheirOwnRecords) {
  MessageServer peer;
  peer.Listen();
  const engine::Bytes ranks = Marshal(Ranks());
  // The answer to the script's rank request, sent as Base64 text. It holds the same bytes that are
  // expected over TCP below.
  server.Serve("/gameRequest/7", {UtilsExtend::ToBase64(ranks)});
  // tcp is declared before it is assigned, because the callback inside the assignment uses it and
  // would otherwise look for a global.
  LoadScript(kRecords, R"(
    local address, port = ...
    ServiceProvider.SendDataToServer(nil, ServiceData.Url.RankList, ServiceData.ReqRankList(), Net.Ranks, function(ranks)
      local tcp
      tcp = SocketTcp.NewInstance(nil, address, port, Node("Net"), function()
        ranks.List[1].Name, ranks.List[1].HeadImg = "", nil
        tcp:SendAndListen(nil, 21, ranks, Net.Ranks, function(answer) print("answer", answer.List[1].Val) end)
        print("sent")
      end)
      print("connecting")
    end)
    LogPush.NewLog(LogPush.LogType.Online, function(bean) bean.Message = "filled in place" end)
  )");
  RunScript(peer.kAddress, peer.Port());
  // Accept is reached when the script is known to be connecting; ASSERT ends the test if that
  // never happens.
  ASSERT_TRUE(RunUntil([&] { return log.Count("connecting") > 0; }));
  peer.Accept();
  ASSERT_TRUE(AwaitThreads([&] { return log.Count("sent") > 0; }));
  const engine::Bytes frame = MessageServer::Frame(21, ranks);
  // What the script sent must equal the frame made from the compiled message. The same frame then
  // goes back as the answer, from which the script prints -3.
  EXPECT_EQ(peer.Read(frame.size()), frame);
  peer.Write(frame);
  EXPECT_TRUE(AwaitThreads([&] { return log.Count("answer\t-3") > 0; }));
  // The bean is changed inside the script's callback, and that change has to show up in the
  // request that carries the log.
  EXPECT_THAT(server.Requests(),
              testing::Contains(testing::Field(&test::HttpServer::Request::form,
                                               testing::Contains(testing::Pair("log", HasSubstr("filled in place"))))));
}

TEST_F(BindingsTest, TimersEventsAndTweensCallBack) {
  // The third run cancels the task and raises LevelUp twice, by enum value and by name, which must
  // mean the same event. The listener removes itself during the first, so "level up" is printed
  // once. The scheduled task runs again as long as it returns true: 1 < 2 repeats it, 2 < 2 ends
  // it.
  Evaluate(R"(
    local runs, target = 0, {}
    TaskHelper.NewRoundTask(nil, 100, function(cell)
      runs = runs + 1
      if runs == 3 then cell:Cancel() EventManager.Invoke(EventManager.EType.LevelUp) EventManager.Invoke("LevelUp") end
    end)
    EventManager.Add(EventManager.EType.LevelUp, target, function(self, listener)
      print("level up", self == target)
      EventManager.Remove("LevelUp", self, listener)
    end)
    local value = 2
    Tweens.To(nil, function() return value end, function(now) value = now end, 5, 0.2)
        :OnComplete(nil, function() print("tweened", value) end)
    local turns = 0
    SchudlerSys.NewTask(nil, 0, function() turns = turns + 1 print("turn", turns) return turns < 2 end)
  )");
  RunFor(1);
  EXPECT_TRUE(AwaitThreads([&] { return log.Count("turn\t2") > 0; }));
  EXPECT_THAT(log.Lines(engine::LogLevel::Info), testing::UnorderedElementsAre("init event manager", "level up\ttrue",
                                                                               "tweened\t5", "turn\t1", "turn\t2"));
}

TEST_F(BindingsTest, AOneShotTaskWaitsItsMillisecondsAndRunsOnce) {
  Evaluate(R"(
    TaskHelper.NewTask(nil, 1000, function() print("timer") end)
    UIManager.NewTask(nil, 1000, function() print("manager") end)
  )");
  // Stops short of the 1000 milliseconds; the next step takes the total to 1.1 seconds.
  RunFor(0.9);
  EXPECT_EQ(log.Count("timer") + log.Count("manager"), 0);
  RunFor(0.2);
  EXPECT_EQ(log.Count("timer"), 1);
  EXPECT_EQ(log.Count("manager"), 1);
  // Long enough for a repeating task to fire again, so an unchanged total of 2 shows that each ran
  // once.
  RunFor(2);
  EXPECT_EQ(log.Count("timer") + log.Count("manager"), 2);
}

TEST_F(BindingsTest, ASelfHandingListenerIsAddedAnewEachTime) {
  // Adding note twice gives two listeners, so the first Invoke makes 2 entries. With one removed
  // the next makes 3, calling the handed listener directly makes 4, and after its removal 4
  // remains. On LevelUp the last argument, true, leaves out the listener added before: had it
  // emptied the table, the count would not be 5.
  const Value calls = Evaluate(R"(
    local handed, calls = {}, {}
    local function note(listener)
      handed[#handed + 1] = listener
    end
    local function count() calls[#calls + 1] = #handed end
    EventManager.AddSelfHanding("twice", nil, note)
    EventManager.AddSelfHanding("twice", nil, note)
    EventManager.Invoke("twice")
    count()
    assert(handed[1] ~= handed[2])
    EventManager.Remove("twice", handed[1])
    EventManager.Invoke("twice")
    count()
    assert(handed[3] == handed[2])
    handed[3]()
    count()
    EventManager.Remove("twice", handed[3])
    EventManager.Invoke("twice")
    count()

    EventManager.Add("LevelUp", {}, function() handed = {} end)
    EventManager.AddSelfHanding(EventManager.EType.LevelUp, nil, note, true)
    EventManager.Invoke("LevelUp")
    count()
    return table.concat(calls, " ")
  )");
  EXPECT_EQ(calls.ToString(), "2 3 4 4 5");
}

TEST_F(BindingsTest, ASecondTaskHelperRunsNothingAgainAndTakesNoSounds) {
  // The extra helper must not run tasks or the back action a second time, so each line is expected
  // once.
  Evaluate(R"(
    Node("Extra"):AddComponent(TaskHelper)
    TaskHelper.NewRoundTask(nil, 0, function() print("round") end)
    TaskHelper.SetEscapeAction(nil, function() print("back") end)
  )");
  engine::TheInput().Push(engine::KeyInput{engine::Key::Back, true});
  RunFrames();
  EXPECT_EQ(log.Count("round"), 1);
  EXPECT_EQ(log.Count("back"), 1);

  Evaluate("print(TaskHelper.GetAudioSource():GetNode().name) Scene.Find('Extra'):Destroy()");
  // Gives the destroyed node a frame to go. The sounds belong to "Timers" before and after, so
  // both prints name it.
  RunFrames();
  Evaluate("print(TaskHelper.GetAudioSource():GetNode().name)");
  EXPECT_EQ(log.Count("Timers"), 2);
}

TEST_F(BindingsTest, NoRequestReadsAFileOutsideTheShippedData) {
  // The file does exist, so a refusal cannot be put down to a missing file. Its content would be
  // printed by the success callback and is looked for at the end.
  engine::WriteFile(folder.Path() / "outside", "private");
  Evaluate(R"(
    local url = "file://" .. ...
    StartTask(nil, UtilsExtend.PostRequest(url, function() end, print, function() print("refused") end))
    StartTask(nil, UtilsExtend.DownlodFile("key", url))
    assert(not pcall(ScriptBridge.AssetBundleLoader.LoadTextAsset, url, print))
    assert(not pcall(UtilsExtend.ReadStreamFile, "../outside") and not UtilsExtend.GetFileData("key"))
  )",
           (folder.Path() / "outside").string());
  EXPECT_TRUE(RunUntil([&] { return log.Count("refused") > 0; }));
  EXPECT_EQ(log.Count("private"), 0);
}

TEST_F(BindingsTest, AnAssemblyFileLoadsOnlyTogetherWithItsSymbols) {
  int finished = 0;
  // Runs one load to its end. The callback counts in finished, which must come to 1 over all three
  // loads.
  const auto load = [&] {
    const auto task =
        engine::StartCoroutine(engine::Forever(), ScriptRuntime::LoadAssembly("game.dll", [&] { ++finished; }));
    RunUntil([&] { return !task; });
  };
  load();
  engine::WriteFile(shipped / "game.dll", engine::AsText(test::AssemblyOf("class('A')")));
  load();
  EXPECT_THAT(log.Lines(engine::LogLevel::Error), testing::ElementsAre("Load Assembly Error", "Load PDB Error"));
  EXPECT_FALSE(ScriptRuntime::IsInit());
  // An archive without entries is enough here: the symbols file has to be there for the load to go
  // through.
  engine::WriteFile(shipped / "game.pdb", engine::WriteArchive({}));
  load();
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(ScriptRuntime::GetType("A"));
}

using BindingsInGameTest = test::GameTest;

TEST_F(BindingsInGameTest, AScriptReachesTheSaveTheShellAndTheRun) {
  Boot();
  Play("tap zhengce/Yes\n tap WelcomePage/Start\n wait 1000\n tap Horizantal/StartGame\n tap StartGame/StartBtn");
  // Waits for the player's node, which the script needs as its argument.
  engine::Node& player = game->Until("PlayerCanvas/Player");
  // SetGoldCnt adds to the balance, so 25 makes it gold + 25, and DataBase and the clone have to
  // agree. Loading the same asset as a Sprite gives nothing, as it is a SpriteAtlas. The coroutine
  // asks every 0.5 seconds whether something is within 2000 of the hero, so "alerted" may come
  // much later than the call.
  Evaluate(R"(
    local hero, save = (...):GetComponent(PlayerInfo), DataBase.GetRoleData()
    local gold = save:GoldCnt()
    save:SetGoldCnt(25)
    assert(DataBase.GetItemNumber(DataBase.goldId) == gold + 25 and save:Clone().Gold == gold + 25)
    assert(BundleRegistry.Load("ui_p/Kit", SpriteAtlas):Find("panel") and not BundleRegistry.Load("ui_p/Kit", Sprite))
    hero.Attribute.Hp = 5000
    assert(hero:Hp() >= 5000 and next(hero:SkillDic()) and GlobalConfig.Level.LevelId == 1)
    ScriptBridge.Updateable.RunCoroutine(function()
      while not hero:GetLatelyTransform(hero:GetNode():Position(), 2000) do coroutine.yield(0.5) end
      ExtentOfTips.Alert("敌人来了")
      print("alerted")
    end)
  )",
           player);
  EXPECT_TRUE(game->RunUntil([&] { return log.Count("alerted") > 0; }));
}

}  // namespace
