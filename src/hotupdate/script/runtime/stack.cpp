#include "hotupdate/script/runtime/stack.h"

#include "engine/core/parse.h"
#include "hotupdate/script/runtime/errors.h"

namespace ScriptBridge {

void ReleasedSlots::Note(int slot) {
  const std::lock_guard lock(mutex);
  slots.push_back(slot);
}

void ReleasedSlots::Free(lua_State* state) {
  const std::lock_guard lock(mutex);
  for (const int slot : slots) luaL_unref(state, LUA_REGISTRYINDEX, slot);
  slots.clear();
}

namespace Stack {
namespace {

constexpr int kWorkingRoom = 8;  // Slots that any one step here needs at most.

void PushTable(lua_State* state, const Table& table) {
  lua_createtable(state, static_cast<int>(table.items.size()), static_cast<int>(table.entries.size()));
  lua_Integer index = 0;
  for (const Value& item : table.items) {
    Push(state, item);
    lua_rawseti(state, -2, ++index);
  }
  for (const auto& [key, value] : table.entries) {
    Push(state, key);
    Push(state, value);
    lua_rawset(state, -3);
  }
}

Value Hold(lua_State* state, int index) {
  Domain& domain = DomainOf(state);
  domain.Released()->Free(state);
  auto anchor = std::make_shared<Anchor>();
  anchor->domain = domain;
  anchor->released = domain.Released();
  anchor->kind = lua_type(state, index);
  anchor->identity = lua_topointer(state, index);
  anchor->instanceOf = static_cast<const ScriptType*>(MarkOf(state, index, kInstanceOf));
  anchor->names.script = static_cast<const ScriptType*>(MarkOf(state, index, kFaceOfScriptType));
  anchor->names.host = static_cast<const HostType*>(MarkOf(state, index, kFaceOfHostType));
  lua_pushvalue(state, index);
  anchor->slot = luaL_ref(state, LUA_REGISTRYINDEX);
  return Value(std::move(anchor));
}

// What a script raised, when the exception began as that and can go back into this domain.
Value RaisedBy(lua_State* state, const std::exception& error) {
  Value raised;
  if (const auto* scriptError = dynamic_cast<const ScriptError*>(&error)) raised = scriptError->raised;
  if (const auto* adapter = dynamic_cast<const ScriptAdapter*>(&error)) raised = adapter->ScriptInstance();
  return raised.IfAnchor() && raised.IfAnchor()->domain.get() != &DomainOf(state) ? Value() : raised;
}

}  // namespace

void Push(lua_State* state, const Value& value) {
  luaL_checkstack(state, kWorkingRoom, nullptr);
  if (const bool* flag = value.If<bool>()) {
    lua_pushboolean(state, *flag);
  } else if (const std::int64_t* integer = value.If<std::int64_t>()) {
    lua_pushinteger(state, *integer);
  } else if (const double* number = value.If<double>()) {
    lua_pushnumber(state, *number);
  } else if (const std::string* text = value.If<std::string>()) {
    lua_pushlstring(state, text->data(), text->size());
  } else if (const HostObject* object = value.IfHostObject()) {
    PushHostObject(state, *object);
  } else if (const Table* table = value.IfHostTable()) {
    PushTable(state, *table);
  } else if (const Anchor* anchor = value.IfAnchor()) {
    if (&value.GetDomain() != &DomainOf(state)) throw InvalidCastError("the value belongs to another script domain");
    lua_rawgeti(state, LUA_REGISTRYINDEX, anchor->slot);
  } else {
    lua_pushnil(state);
  }
}

Value Read(lua_State* state, int index) {
  luaL_checkstack(state, kWorkingRoom, nullptr);
  switch (lua_type(state, index)) {
    case LUA_TBOOLEAN:
      return lua_toboolean(state, index) != 0;
    case LUA_TNUMBER:
      if (lua_isinteger(state, index)) return std::int64_t{lua_tointeger(state, index)};
      return lua_tonumber(state, index);
    case LUA_TSTRING:
      return std::string(lua_tostring(state, index), lua_rawlen(state, index));
    case LUA_TUSERDATA:
      return Value(*ToHostObject(state, index));
    case LUA_TTABLE:
    case LUA_TFUNCTION:
    case LUA_TTHREAD:
      return Hold(state, index);
    default:
      return {};
  }
}

Value Pop(lua_State* state) {
  Value value = Read(state, -1);
  lua_pop(state, 1);
  return value;
}

Values ReadAll(lua_State* state, int first) {
  Values values;
  for (int index = first; index <= lua_gettop(state); ++index) values.push_back(Read(state, index));
  return values;
}

void Call(lua_State* state, const Value& function, const Value* receiver, const Values& arguments, int resultCount) {
  Push(state, function);
  if (receiver) Push(state, *receiver);
  for (const Value& argument : arguments) Push(state, argument);
  lua_call(state, lua_gettop(state) - 1, resultCount);
}

const void* MarkOf(lua_State* state, int index, const char& key) {
  if (!lua_getmetatable(state, index)) return nullptr;
  lua_rawgetp(state, -1, &key);
  const void* mark = lua_touserdata(state, -1);
  lua_pop(state, 2);
  return mark;
}

void NewMetatable(lua_State* state, const char& key, const void* mark, const luaL_Reg* functions) {
  lua_newtable(state);
  lua_pushlightuserdata(state, const_cast<void*>(mark));
  lua_pushvalue(state, -1);
  lua_rawsetp(state, -3, &key);
  luaL_setfuncs(state, functions, 1);
  lua_pushboolean(state, false);
  lua_setfield(state, -2, "__metatable");
}

void NewWeakTable(lua_State* state, const void* registryKey, const char* mode) {
  lua_newtable(state);
  lua_newtable(state);
  lua_pushstring(state, mode);
  lua_setfield(state, -2, "__mode");
  lua_setmetatable(state, -2);
  lua_rawsetp(state, LUA_REGISTRYINDEX, registryKey);
}

void PushNamedTable(lua_State* state, std::string_view fullName) {
  lua_pushglobaltable(state);
  for (const auto& part : engine::Split(fullName, '.')) {
    lua_pushlstring(state, part.data(), part.size());
    if (lua_rawget(state, -2) != LUA_TTABLE) {
      lua_pop(state, 1);
      lua_newtable(state);
      lua_pushlstring(state, part.data(), part.size());
      lua_pushvalue(state, -2);
      lua_rawset(state, -4);
    }
    lua_remove(state, -2);
  }
}

void PushError(lua_State* state, const std::exception& error, std::string_view context) {
  if (const Value raised = RaisedBy(state, error); !raised.IsNil()) return Push(state, raised);
  luaL_where(state, 1);
  Push(state, std::string(context) + (context.empty() ? "" : ": ") + error.what());
  lua_concat(state, 2);
}

}  // namespace Stack
}  // namespace ScriptBridge
