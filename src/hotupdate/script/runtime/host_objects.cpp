#include <new>

#include <fmt/core.h>

#include "hotupdate/script/runtime/errors.h"
#include "hotupdate/script/runtime/stack.h"

// The host's types and objects inside a domain. The metatable of a type and the closure of a function are made when a
// script first meets them, and kept in the registry under the address of what they stand for.
namespace ScriptBridge::Stack {
namespace {

// A key of the registry: the engine's objects that scripts hold, so that each is one value and can be a table's key.
const char kKnownObjects = 0;

// Runs a step of a member, and names the member in what goes wrong.
template <class Step>
Value Within(lua_State* state, const HostMember& member, const Step& step) {
  try {
    return step();
  } catch (const std::exception& error) {
    PushError(state, error, member.fullName);
  }
  lua_error(state);
  return {};
}

int CallMember(lua_State* state) {
  const HostMember& member = DomainOf(state).Redirected(Upvalue<HostMember>(state));
  const Value result = Within(state, member, [&] { return member.Call(ReadAll(state)); });
  const Table* table = result.IfHostTable();
  if (!table || !table->spread) {
    Push(state, result);
    return 1;
  }
  for (const Value& item : table->items) Push(state, item);
  return static_cast<int>(table->items.size());
}

const HostMember& MemberAt(lua_State* state, int index) {
  const HostType& type = Upvalue<HostType>(state);
  const char* name = luaL_checkstring(state, index);
  const HostMember* member = type.Find(name);
  if (!member) throw ArgumentError(fmt::format("{} has no member '{}'", type.name, name));
  return *member;
}

int Index(lua_State* state) {
  PushMember(state, MemberAt(state, 2));
  return 1;
}

int Assign(lua_State* state) {
  const HostMember& member = MemberAt(state, 2);
  if (!member.set.thunk) throw ArgumentError(member.fullName + " cannot be assigned");
  Values arguments{Read(state, 1), Read(state, 3)};
  if (member.set.parameterCount == 1) arguments.erase(arguments.begin());
  Within(state, member, [&] { return member.set.thunk(member.set, arguments); });
  return 0;
}

// Type(arguments)
int NewObject(lua_State* state) {
  const HostMember& member = Upvalue<HostType>(state).Constructor();
  Push(state, Within(state, member, [&] { return member.Call(ReadAll(state, 2)); }));
  return 1;
}

int AreEqual(lua_State* state) {
  const Value a = Read(state, 1);
  const Value b = Read(state, 2);
  const HostType* type = a.IfHostObject()->type;
  bool equal = type == b.IfHostObject()->type && a.IsAlive() && b.IsAlive();
  if (const HostMember* own = type->Find("Equals"); equal) equal = own ? own->Call({a, b}).AsBool() : a == b;
  lua_pushboolean(state, equal);
  return 1;
}

int ObjectToString(lua_State* state) {
  Push(state, Read(state, 1).ToString());
  return 1;
}

int TypeToString(lua_State* state) {
  Push(state, Upvalue<HostType>(state).name);
  return 1;
}

// Emptied and not destroyed: a weak table can still show a script an object that has been finalised.
int Release(lua_State* state) {
  HostObject& object = *ToHostObject(state, 1);
  object = {.exactType = object.exactType, .type = object.type};
  return 0;
}

void PushMetatable(lua_State* state, const HostType& type) {
  static constexpr luaL_Reg kBehaviour[] = {{"__index", Guarded<Index>}, {"__newindex", Guarded<Assign>},
                                            {"__eq", Guarded<AreEqual>}, {"__tostring", Guarded<ObjectToString>},
                                            {"__gc", Guarded<Release>},  {}};
  if (lua_rawgetp(state, LUA_REGISTRYINDEX, &type) != LUA_TNIL) return;
  lua_pop(state, 1);
  NewMetatable(state, kHostObjectOf, &type, kBehaviour);
  for (const char* operation : {"__add", "__sub", "__mul", "__div", "__unm", "__len", "__call"}) {
    if (const HostMember* member = type.Find(operation)) {
      PushMember(state, *member);
      lua_setfield(state, -2, operation);
    }
  }
  lua_pushvalue(state, -1);
  lua_rawsetp(state, LUA_REGISTRYINDEX, &type);
}

void NewUserdata(lua_State* state, const HostObject& object) {
  PushMetatable(state, *object.type);
  new (lua_newuserdatauv(state, sizeof(HostObject), 0)) HostObject(object);
  lua_insert(state, -2);
  lua_setmetatable(state, -2);
}

// A class of the assembly keeps its name. A table that is only the home of other names becomes the face.
void PublishType(lua_State* state, const HostType& type) {
  static constexpr luaL_Reg kBehaviour[] = {{"__index", Guarded<Index>},
                                            {"__newindex", Guarded<Assign>},
                                            {"__call", Guarded<NewObject>},
                                            {"__tostring", Guarded<TypeToString>},
                                            {}};
  PushNamedTable(state, type.name);
  if (!MarkOf(state, -1, kFaceOfScriptType)) {
    NewMetatable(state, kFaceOfHostType, &type, kBehaviour);
    lua_setmetatable(state, -2);
  }
  lua_pop(state, 1);
}

}  // namespace

void OpenHostObjects(lua_State* state) { NewWeakTable(state, &kKnownObjects, "v"); }

void PublishHostApi(lua_State* state) {
  for (const auto& [name, type] : TheHostApi().Types()) {
    if (name != HostApi::kGlobals) {
      PublishType(state, type);
      continue;
    }
    // Past whatever the assembly has put in the way of new globals.
    lua_pushglobaltable(state);
    for (const auto& [global, member] : type.members) {
      Push(state, global);
      PushMember(state, member);
      lua_rawset(state, -3);
    }
    lua_pop(state, 1);
  }
}

void PushHostObject(lua_State* state, const HostObject& object) {
  if (!object.object || object.keep || !object.IsAlive()) return NewUserdata(state, object);
  lua_rawgetp(state, LUA_REGISTRYINDEX, &kKnownObjects);
  lua_rawgetp(state, -1, object.object);
  // A dead one only had the same address.
  if (const HostObject* known = ToHostObject(state, -1); !known || !known->IsAlive()) {
    lua_pop(state, 1);
    NewUserdata(state, object);
    lua_pushvalue(state, -1);
    lua_rawsetp(state, -3, object.object);
  }
  lua_remove(state, -2);
}

HostObject* ToHostObject(lua_State* state, int index) {
  return MarkOf(state, index, kHostObjectOf) ? static_cast<HostObject*>(lua_touserdata(state, index)) : nullptr;
}

void PushMember(lua_State* state, const HostMember& member) {
  if (member.get.thunk) {
    const Values receiver = member.get.parameterCount == 0 ? Values() : Values{Read(state, 1)};
    return Push(state, Within(state, member, [&] { return member.get.thunk(member.get, receiver); }));
  }
  if (member.overloads.empty()) return Push(state, member.constant);
  if (lua_rawgetp(state, LUA_REGISTRYINDEX, &member) != LUA_TNIL) return;
  lua_pop(state, 1);
  lua_pushlightuserdata(state, const_cast<HostMember*>(&member));
  lua_pushcclosure(state, Guarded<CallMember>, 1);
  lua_pushvalue(state, -1);
  lua_rawsetp(state, LUA_REGISTRYINDEX, &member);
}

}  // namespace ScriptBridge::Stack
