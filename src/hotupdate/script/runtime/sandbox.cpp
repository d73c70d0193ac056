#include <lualib.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "hotupdate/script/runtime/stack.h"

// What scripts have of the language's own library: all that only computes.
namespace ScriptBridge::Stack {
namespace {

int Print(lua_State* state) {
  std::string line;
  for (const Value& value : ReadAll(state)) line += (line.empty() ? "" : "\t") + value.ToString();
  engine::LogInfo(line);
  return 0;
}

// As the language's own, but from the game's one generator.
int Random(lua_State* state) {
  constexpr int kFractionBits = 53;
  if (lua_isnone(state, 1)) {
    lua_pushnumber(state,
                   static_cast<double>(engine::Random::Bits() >> (64 - kFractionBits)) / (1ULL << kFractionBits));
    return 1;
  }
  const bool hasLow = !lua_isnone(state, 2);
  const lua_Integer low = hasLow ? luaL_checkinteger(state, 1) : 1;
  const lua_Integer high = luaL_checkinteger(state, hasLow ? 2 : 1);
  luaL_argcheck(state, low <= high, lua_gettop(state), "interval is empty");
  const lua_Unsigned count = static_cast<lua_Unsigned>(high) - static_cast<lua_Unsigned>(low) + 1;
  const lua_Unsigned offset = count == 0 ? engine::Random::Bits() : engine::Random::Bits() % count;
  lua_pushinteger(state, static_cast<lua_Integer>(static_cast<lua_Unsigned>(low) + offset));
  return 1;
}

// Runs the language's own function, which a wrapper has as its upvalue.
int CallWrapped(lua_State* state) { return lua_tocfunction(state, lua_upvalueindex(1))(state); }

// A finalizer would let a script run in the middle of the host's work, or while the game is being taken down.
int SetMetatable(lua_State* state) {
  lua_settop(state, 2);
  lua_pushliteral(state, "__gc");
  luaL_argcheck(state, !lua_istable(state, 2) || lua_rawget(state, 2) == LUA_TNIL, 2, "finalizers are not supported");
  lua_settop(state, 2);
  return CallWrapped(state);
}

// A script may ask for a collection or for the size of its memory. When and how the collector runs is the host's
// affair.
int CollectGarbage(lua_State* state) {
  static constexpr const char* kAllowed[] = {"collect", "count", nullptr};
  luaL_checkoption(state, 1, "collect", kAllowed);
  return CallWrapped(state);
}

int RefuseUnknownName(lua_State* state) {
  return luaL_error(state, "'%s' is not defined", luaL_tolstring(state, 2, nullptr));
}

// Replaces a function of a library; null removes it.
void Replace(lua_State* state, const char* library, const char* name, lua_CFunction function) {
  lua_getglobal(state, library);
  function ? lua_pushcfunction(state, function) : lua_pushnil(state);
  lua_setfield(state, -2, name);
  lua_pop(state, 1);
}

void Wrap(lua_State* state, const char* global, lua_CFunction wrapper) {
  lua_getglobal(state, global);
  lua_pushcclosure(state, wrapper, 1);
  lua_setglobal(state, global);
}

}  // namespace

void OpenSandbox(lua_State* state) {
  static constexpr luaL_Reg kLibraries[] = {
      {LUA_GNAME, luaopen_base},        {LUA_COLIBNAME, luaopen_coroutine}, {LUA_TABLIBNAME, luaopen_table},
      {LUA_STRLIBNAME, luaopen_string}, {LUA_MATHLIBNAME, luaopen_math},    {LUA_UTF8LIBNAME, luaopen_utf8},
  };
  for (const luaL_Reg& library : kLibraries) {
    luaL_requiref(state, library.name, library.func, true);
    lua_pop(state, 1);
  }

  for (const char* name : {"dofile", "load", "loadfile", "warn"}) Replace(state, LUA_GNAME, name, nullptr);
  Replace(state, LUA_GNAME, "print", Guarded<Print>);
  Replace(state, LUA_STRLIBNAME, "dump", nullptr);
  Replace(state, LUA_MATHLIBNAME, "random", Guarded<Random>);
  Replace(state, LUA_MATHLIBNAME, "randomseed", nullptr);
  // Coroutines that close one another are not counted as calls, and can use up the machine's stack.
  Replace(state, LUA_COLIBNAME, "close", nullptr);
  Wrap(state, "setmetatable", SetMetatable);
  Wrap(state, "collectgarbage", CollectGarbage);

  // A misspelt name is reported where it stands, not where its nil is first used.
  lua_pushglobaltable(state);
  lua_newtable(state);
  lua_pushcfunction(state, RefuseUnknownName);
  lua_setfield(state, -2, "__index");
  lua_setmetatable(state, -2);
  lua_pop(state, 1);
}

}  // namespace ScriptBridge::Stack
