/*
 * Checks that objects of script classes built on host types can be used by C++ code through those
 * types. A table of cases pairs the text of a script class with a host routine that works on its
 * object; one loop loads each class twice, bare and with its members, and compares what the
 * routine reports as text. The loop also ties the table to the domain's adaptor list by position.
 * The other tests cover refused classes, calls from an override into the host base, lifetime under
 * garbage collection and domain replacement, and an adapter that a domain gets by separate
 * registration.
 */
#include "hotupdate/script/adaptors/adaptors.h"

#include <algorithm>
#include <unordered_set>

#include <fmt/ranges.h>

#include "engine/core/time.h"
#include "hotupdate/script/adaptors/collection_adaptors.h"
#include "support/scripts.h"

namespace {

using namespace ScriptBridge;
using test::LoadScript;
using NodeRef = engine::Ref<engine::Node>;

// A class C that builds on a host type, and the host code that works with an object of it. What that code comes to is
// compared as text, for the class with its members and for one without any.
struct Case {
  // Goes between the braces of the class call in Make, so it is written as table fields. It also
  // names the case in a failure trace.
  std::string builds;
  // Statements that follow the class call in the same chunk, so they can use the local Item as
  // well as C.
  std::string members;
  std::function<std::string(const Value&)> drive;
  std::string expected;
  // The result when C has no members, which pins down what an adapter falls back on, such as 0,
  // false, nil or no enumerator.
  std::string expectedOfEmpty;
};

// Make has to come first, since its script is what defines Item.
ScriptObject Item(int n) { return ScriptRuntime::Instantiate("Item", {n}); }

std::string Shown(const Value& value) { return value.ToString(); }

std::string Line(const auto&... parts) {
  std::vector<std::string> texts{Shown(ToValue(parts))...};
  return fmt::format("{}", fmt::join(texts, " "));
}

// Items are joined without a separator, so the bytes 4 and 2 read "42". A null enumerator reads
// "none", which keeps it apart from one that ends at once and gives an empty text.
template <class T>
std::string Drain(const std::shared_ptr<T>& enumerator) {
  if (!enumerator) return "none";
  std::string text;
  while (enumerator->MoveNext()) text += Shown(enumerator->CurrentValue());
  return text;
}

// The sort is stable, so a comparison that answers 0 throughout leaves the items in the order they
// came in, such as 3 1 2. Three items are read back, so fewer must not be passed.
std::string SortedBy(const std::function<int(const ScriptObject&, const ScriptObject&)>& compare,
                     std::vector<ScriptObject> items) {
  std::ranges::stable_sort(items, [&](const auto& a, const auto& b) { return compare(a, b) < 0; });
  return Line(items[0]->Get("n"), items[1]->Get("n"), items[2]->Get("n"));
}

// Counts what a hash set keeps when it hashes and compares through the script's comparer. Items
// that are equal must also get equal hashes, or the set may keep both.
template <class Comparer, class T>
std::string DistinctIn(const Value& object, const std::vector<T>& items) {
  auto& comparer = Unwrap<Comparer>(object);
  const auto hash = [&](const T& item) { return static_cast<std::size_t>(comparer.GetHashCode(item)); };
  const auto equal = [&](const T& a, const T& b) { return comparer.Equals(a, b); };
  return Line(
      std::unordered_set<T, decltype(hash), decltype(equal)>(items.begin(), items.end(), 1, hash, equal).size());
}

// The script treats numbers with the same whole part as equal: 1.25 and 1.5 floor to 1 and 2.5 to
// 2, so two remain, and all three without members. The values are exact in float and double alike,
// so one expectation fits every T.
template <class T>
Case NumberComparer(const std::string& name) {
  return {"base = 'EqualityComparer<" + name + ">'",
          "function C:Equals(a, b) return a // 1 == b // 1 end function C:GetHashCode(x) return math.floor(x) end",
          [](const Value& c) {
            return DistinctIn<EqualityComparer<T>, T>(c, {1.25f, 1.5f, 2.5f});
          },
          "2", "3"};
}

// The key has to differ from a default Key: with a bare class the copied pair keeps its default,
// and the third result must then be false.
template <class Key, class Item>
Case Dictionary(const std::string& name, Key key, std::function<Item()> make) {
  const auto drive = [=](const Value& c) {
    auto& map = Unwrap<IDictionary2<Key, Item>>(c);
    const Item item = make();
    Item found = item;
    // found starts as a real item, so this is false just when the lookup fails and also resets
    // found to an empty one.
    const bool before = map.TryGetValue(key, found) || found;
    map.Add(key, item);
    const bool after = map.TryGetValue(key, found) && found == item && map.GetItem(key) == item;
    // One slot for the script's one entry. Host index 0 arrives in the script as 0, hence index +
    // 1 in a table that counts from 1.
    std::vector<std::pair<Key, Item>> pairs(1);
    map.CopyTo(pairs, 0);
    return Line(before, after, pairs[0].first == key, map.GetKeys().size(), map.Remove(key), map.Count());
  };
  return {"interfaces = { 'IDictionary<" + name + ">' }",
          R"(function C:Add(key, item) self.key, self.item = key, item end
             function C:TryGetValue(key) return key == self.key, self.item end
             function C:get_Item(key) return self.item end
             function C:get_Keys() return { self.key } end
             function C:CopyTo(array, index) array[index + 1] = { Key = self.key, Value = self.item } end
             function C:Remove(key) return key == self.key end
             function C:get_Count() return 1 end)",
          drive, "false true true 1 true 1", "false false false 0 false 0"};
}

// T may be a reference, as in const std::string&, so the factory returns the decayed type by
// value.
template <class T>
Case EngineEvent(const std::string& name, std::function<std::decay_t<T>()> argument, const std::string& shown) {
  const auto drive = [=](const Value& c) {
    // The script's constructor connects the object to its own event, so the value emitted here
    // comes back in the field heard. Without that constructor the field stays nil.
    Unwrap<engine::Signal<T>>(c).Emit(argument());
    return Line(c.Get("heard"));
  };
  return {"base = 'Event<" + name + ">'",
          "function C:Constructor() self:Connect(self, function(heard) self.heard = heard end) end", drive, shown,
          "nil"};
}

// Raises the object with error(object) in a script and expects it in C++ as a Host exception. An
// exception of another type is not caught here and fails the test.
template <class Host>
Case Raised(const std::string& name, const std::string& ownMessage) {
  const auto drive = [](const Value& c) -> std::string {
    try {
      ScriptRuntime::Call("Item", "Raise", nullptr, {c});
    } catch (Host& error) {
      // The link is set on the caught exception and read below through the script object, so both
      // have to share one state.
      error.SetHelpLink("link");
      const auto info = std::make_shared<PropertyBag>();
      error.GetObjectData(info, {});
      return Line(info->GetValue("Message"), Unwrap<Exception>(c).HelpLink(),
                  error.StackTrace().find("test.lua") != std::string::npos, ToValue(error.GetBaseException()) == c);
    }
    return "not raised";
  };
  return {"base = '" + name + "'", "function C:get_Message() return 'own: ' .. " + name + ".get_Message(self) end",
          drive, "own: " + ownMessage + " link true true", ownMessage + " link true true"};
}

class AdaptorsTest : public test::EngineTest {
 protected:
  // Each call loads a new script, so Test.C and Item belong to a new domain and objects of an
  // earlier call to the one before.
  static ScriptObject Make(const std::string& builds, const std::string& members) {
    LoadScript(R"(
      local Item = class("Item")
      function Item:Constructor(n) self.n = n end
      function Item:ToString() return "#" .. self.n end
      function Item.Raise(object) error(object) end
      local C = class("Test.C", { )" +
               builds + " }) " + members);
    return ScriptRuntime::Instantiate("Test.C", {});
  }

  // Waits for the value in a coroutine and reports the frames that took. The IEnumerator case
  // yields 0.09 and then nil, 7 frames in all; the WaitCondition case keeps waiting three times
  // and stops at the fourth question, which makes 4.
  std::string FramesOf(const Value& awaited) {
    const std::int64_t start = engine::Time().frame;
    const auto task = engine::StartCoroutine(engine::Forever(), FromValue<engine::Coroutine>(awaited));
    RunUntil([&] { return !task; }, 1);
    return Line(engine::Time().frame - start);
  }

  std::vector<Case> Cases();
};

// The order has to follow the domain's adaptor list, as the test matches case i with adaptor i and
// demands equal lengths. A new adaptor needs its case at the same position.
std::vector<Case> AdaptorsTest::Cases() {
  const auto node = [] { return NodeRef(engine::Node::Create("n")); };
  // A function and not a value, because no script has been loaded yet while the table is built.
  const auto item = [] { return Item(1); };
  const auto behaviour = [] {
    engine::Node& host = engine::Node::Create("b");
    host.SetActive(false);
    return engine::Ref<ScriptBehaviour>(host.Add<ScriptBehaviour>());
  };
  const std::string listed = "function C:GetEnumerator() return { Item(1), Item(2) } end ";
  const std::string counted = listed + "function C:get_Count() return 2 end ";
  return {
      {"base = 'Component'", "function C:ToString() return 'own' end",
       [](const Value& c) { return dynamic_cast<ScriptBehaviour&>(*c.HostSide()->adapter).ToString(); }, "own",
       "Test.C"},
      {"interfaces = { 'IEnumerator' }",
       R"(function C:MoveNext() self.n = (self.n or 0) + 1 return self.n < 3 end
          C["IEnumerator.get_Current"] = function(self) return self.n == 1 and 0.09 or nil end)",
       [this](const Value& c) { return FramesOf(c); }, "7", "0"},
      EngineEvent<int>(
          "int", [] { return 4; }, "4"),
      EngineEvent<const std::string&>(
          "string", [] { return "four"; }, "four"),
      EngineEvent<NodeRef>("Node", node, "n"),
      {"base = 'WaitCondition'", "function C:get_KeepWaiting() self.n = (self.n or 0) + 1 return self.n < 4 end",
       [this](const Value& c) { return FramesOf(c); }, "4", "1"},
      Raised<IOException>("IOException", "an I/O error has occurred"),
      {"base = 'Stream'",
       R"(function C:get_Length() return 5 end
          function C:Read(buffer, offset, count)
            local part = ("hello"):sub((self.at or 0) + 1):sub(1, count)
            buffer:Write(offset, part)
            self.at, self.kept = (self.at or 0) + #part, buffer
            return #part
          end)",
       [](const Value& c) {
         // ReadByte is not overridden and goes through the script's Read: it takes "h", which is
         // 104. Read then puts "ello" at offset 1 of the six dots, and the last ReadByte meets a
         // count of 0 and gives -1. The buffer kept by the script is no longer alive once the call
         // is over.
         auto& stream = Unwrap<Stream>(c);
         engine::Bytes buffer(6, '.');
         const int first = stream.ReadByte();
         const int count = stream.Read(buffer, 1, 5);
         return Line(stream.Length(), first, count, engine::AsText(buffer), stream.ReadByte(), c.Get("kept").IsAlive());
       },
       "5 104 4 .ello. -1 false", "0 -1 0 ...... -1 false"},
      Raised<Exception>("Exception", "an error has occurred"),
      NumberComparer<float>("float"),
      NumberComparer<double>("double"),
      NumberComparer<std::optional<double>>("double?"),
      NumberComparer<std::optional<float>>("float?"),
      {"interfaces = { 'IAsyncStateMachine' }",
       "function C:MoveNext() self.n = 1 end function C:SetStateMachine(machine) self.same = machine == self end",
       [](const Value& c) {
         // The machine is handed to itself, so the script must get its own self back and not a
         // second wrapper.
         const auto machine = FromValue<std::shared_ptr<IAsyncStateMachine>>(c);
         machine->SetStateMachine(machine);
         machine->MoveNext();
         return Line(c.Get("n"), c.Get("same"));
       },
       "1 true", "nil nil"},
      {"interfaces = { 'IEquatable<ScriptObject>' }", "function C:Equals(other) return other.n == 2 end",
       [](const Value& c) {
         const auto equal = [&](const ScriptObject& other) {
           return Unwrap<IEquatable<ScriptObject>>(c).Equals(other);
         };
         return Line(std::ranges::count_if(std::vector{Item(2), Item(1), Item(2)}, equal));
       },
       "2", "0"},
      {"interfaces = { 'IEnumerable<byte>' }", "function C:GetEnumerator() return { 4, 2 } end",
       [](const Value& c) { return Drain(Unwrap<IEnumerable<std::uint8_t>>(c).GetEnumerator()); }, "42", "none"},
      {"interfaces = { 'IEnumerable<ScriptObject>' }", listed,
       [](const Value& c) { return Drain(Unwrap<IUntypedEnumerable>(c).GetUntypedEnumerator()); }, "#1#2", "none"},
      {"interfaces = { 'IComparable<ScriptObject>' }", "function C:CompareTo(other) return self.n - other.n end",
       [](const Value&) {
         // The objects to compare are themselves of class C, so the one passed to the routine
         // stays unused.
         std::vector<ScriptObject> items;
         for (const int n : {3, 1, 2}) items.emplace_back(ScriptRuntime::Instantiate("Test.C", {}))->Set("n", n);
         return SortedBy([](auto& a, auto& b) { return Unwrap<IComparable<ScriptObject>>(a).CompareTo(b); }, items);
       },
       "1 2 3", "3 1 2"},
      {"interfaces = { 'IComparer<ScriptObject>' }", "function C:Compare(a, b) return b.n - a.n end",
       [](const Value& c) {
         return SortedBy([&](auto& a, auto& b) { return Unwrap<IComparer<ScriptObject>>(c).Compare(a, b); },
                         {Item(2), Item(1), Item(3)});
       },
       "3 2 1", "2 1 3"},
      {"interfaces = { 'IDictionary' }",
       "function C:set_Item(key, item) self[key] = item end function C:get_Item(key) return self[key] end "
       "function C:Contains(key) return self[key] ~= nil end",
       [](const Value& c) {
         // The key has to reach the script as the same number both times for "x" to be found.
         // IsFixedSize has no script function in either class and falls back to false.
         auto& map = Unwrap<IDictionary>(c);
         map.SetItem(1.5, "x");
         return Line(map.GetItem(1.5), map.Contains(1.5), map.Contains(2), map.IsFixedSize());
       },
       "x true false false", "nil false false false"},
      Dictionary<std::string, engine::Ref<ScriptBehaviour>>("string,ScriptBehaviour", "k", behaviour),
      Dictionary<std::string, ScriptObject>("string,ScriptObject", "k", item),
      Dictionary<int, ScriptObject>("int,ScriptObject", 7, item),
      Dictionary<std::string, NodeRef>("string,Node", "k", node),
      {"interfaces = { 'IEnumerator<Node>' }",
       "function C:MoveNext() self.n = (self.n or 0) + 1 return self.n < 3 end "
       "function C:get_Current() return Node('n' .. self.n) end",
       [](const Value& c) { return Drain(FromValue<std::shared_ptr<IEnumerator<NodeRef>>>(c)); }, "n1n2", ""},
      {"interfaces = { 'ICollection<ScriptObject>' }",
       counted + "function C:Add(item) self.last = item end function C:Contains(item) return item == self.last end",
       [](const Value& c) {
         auto& items = Unwrap<ICollection<ScriptObject>>(c);
         // The script compares by identity, so the added item must come back as the same object,
         // and another Item(3) is not found although its n is equal.
         const ScriptObject added = Item(3);
         items.Add(added);
         return Line(items.Count(), items.Contains(added), items.Contains(Item(3)), Drain(items.GetEnumerator()));
       },
       "2 true false #1#2", "0 false false none"},
      {"interfaces = { 'IEqualityComparer<ScriptObject>' }",
       "function C:Equals(a, b) return a.n == b.n end function C:GetHashCode(item) return item.n end",
       [](const Value& c) {
         return DistinctIn<IEqualityComparer<ScriptObject>, ScriptObject>(c, {Item(1), Item(2), Item(1)});
       },
       "2", "3"},
      {"interfaces = { 'IReadOnlyCollection<ScriptObject>' }", counted,
       [](const Value& c) {
         auto& items = Unwrap<IReadOnlyCollection<ScriptObject>>(c);
         return Line(items.Count(), Drain(items.GetEnumerator()));
       },
       "2 #1#2", "0 none"},
  };
}

// Every case has a domain of its own, so the handles are also seen to outlive theirs.
TEST_F(AdaptorsTest, EachServesHostCodeWithTheClassesMembersAndWithout) {
  const std::vector<Case> cases = Cases();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& tried = cases[i];
    SCOPED_TRACE(tried.builds);
    EXPECT_EQ(tried.drive(Make(tried.builds, "")), tried.expectedOfEmpty);
    const ScriptObject object = Make(tried.builds, tried.members);
    EXPECT_EQ(tried.drive(object), tried.expected);

    const auto& adaptors = ScriptRuntime::AppDomain().Adaptors();
    // Stops the test on a mismatch, since adaptors[i] below relies on equal lengths.
    ASSERT_EQ(adaptors.size(), cases.size());
    // Taken as a reference so that typeid gives the type of the actual adapter and not
    // ScriptAdapter.
    const ScriptAdapter& adapter = *object->HostSide()->adapter;
    EXPECT_EQ(typeid(adapter), adaptors[i]->AdapterClass());
  }
}

TEST_F(AdaptorsTest, WhatCannotBeServedIsRefused) {
  // Two host types that need different adapters cannot be combined in one class.
  EXPECT_THROW(Make("base = 'Stream', interfaces = { 'IDictionary' }", ""), NotSupportedError);
  EXPECT_THROW(Make("base = 'Image'", ""), NotSupportedError);
  EXPECT_THROW(Make("base = 'Strem'", ""), NotSupportedError);
  // The domain of a loaded script refuses this adaptor, while a bare Domain accepts it in the last
  // test.
  EXPECT_THROW(ScriptRuntime::AppDomain().RegisterAdaptor(std::make_shared<ProtobufAdapter>()), NotSupportedError);
  EXPECT_THROW(StreamAdapter::Adapter().Flush(), engine::MissingObject);
  // MoveNext has to return a real boolean: returning nothing is not read as false, nor 1 as true.
  for (const std::string result : {"", "1"}) {
    const ScriptObject task = Make("interfaces = { 'IEnumerator' }", "function C:MoveNext() return " + result + " end");
    EXPECT_THROW(Unwrap<IUntypedEnumerator>(task).MoveNext(), InvalidCastError);
  }
}

// While an override runs it is marked busy, so Stream.ReadByte(self) inside it reaches the host's
// version instead of entering the override again without end.
TEST_F(AdaptorsTest, TheBusyFlagLeadsToTheBaseAndIsClearedByAnError) {
  const ScriptObject object = Make("base = 'Stream'", R"(
    function C:ReadByte()
      if not self.tried then self.tried = true error("not yet") end
      return Stream.ReadByte(self) * 10
    end
    function C:Write(buffer, offset, count) self.written = buffer:Text() end
    function C:BeginWrite(buffer, offset, count, callback, state)
      return Stream.BeginWrite(self, buffer:Text():upper(), offset, count, function(result) callback(result) end, state)
    end)");
  auto& stream = Unwrap<Stream>(object);
  EXPECT_THROW(stream.ReadByte(), ScriptError);
  // Had the error left the mark set, this call would pass the script by and give kEnd without the
  // factor 10.
  EXPECT_EQ(stream.ReadByte(), Stream::kEnd * 10);
  EXPECT_THROW(stream.ReadTimeout(), NotSupportedError);

  Value state;
  // The override hands "A" to the base, which calls the script's Write, so being busy in
  // BeginWrite must not block Write. The callback has run by the time BeginWrite returns.
  stream.BeginWrite({'a'}, 0, 1, {[&](const Stream::Pending& result) { state = result->state; }}, "mine");
  EXPECT_EQ(Line(object->Get("written"), state), "A mine");
}

TEST_F(AdaptorsTest, AnObjectIsCollectedWithItsAdapterUnlessTheHostHoldsThat) {
  const std::string collect = "function C.Collect() collectgarbage() collectgarbage() end function C:Flush() end";
  // The object from Make is dropped at once, so held is all that keeps the adapter and its script
  // object.
  auto held = FromValue<std::shared_ptr<Stream>>(Make("base = 'Stream'", collect));
  const std::weak_ptr<void> adapter = ToValue(held).HostSide()->keep;
  ScriptRuntime::Call("Test.C", "Collect", nullptr, {});
  held->Flush();
  held = nullptr;
  ScriptRuntime::Call("Test.C", "Collect", nullptr, {});
  EXPECT_TRUE(adapter.expired());

  held = FromValue<std::shared_ptr<Stream>>(ScriptRuntime::Instantiate("Test.C", {}));
  // Replaces the domain. held still points to its adapter, but the script object behind it is
  // gone.
  LoadScript("");
  EXPECT_THROW(held->Flush(), engine::MissingObject);
}

TEST_F(AdaptorsTest, TheProtobufAdapterServesADomainThatRegistersIt) {
  const auto domain = std::make_shared<Domain>();
  // The class names just IComparable, yet its object is also used as IEquatable and
  // IEnumerable<byte>, as one adapter serves all three. Keys such as "IEquatable.Equals" give a
  // function for one interface by its qualified name.
  domain->LoadAssembly(test::AssemblyOf(R"(
    local Packet = class("Packet", { interfaces = { "IComparable<ScriptObject>" } })
    Packet["IEquatable.Equals"] = function(self, other) return self == other end
    Packet["IEnumerable.GetEnumerator"] = function(self) return { 1, 2 } end
    function Packet:CompareTo(other) return "less" end)"),
                       {});
  domain->RegisterAdaptor(std::make_shared<ProtobufAdapter>());
  const ScriptObject packet(domain->Instantiate(*domain->FindType("Packet"), {}));
  EXPECT_TRUE(Unwrap<IEquatable<ScriptObject>>(packet).Equals(packet));
  EXPECT_EQ(Drain(Unwrap<IEnumerable<std::uint8_t>>(packet).GetEnumerator()), "12");
  EXPECT_THROW(Unwrap<IComparable<ScriptObject>>(packet).CompareTo(packet), InvalidCastError);
}

}  // namespace
