#pragma once

#include <exception>
#include <mutex>
#include <string_view>
#include <vector>

#include <lauxlib.h>
#include <lua.h>

#include "hotupdate/script/runtime/domain.h"

// The runtime's inside: the only code that touches the interpreter's stack.
//
// The interpreter is its C++ build, whose errors unwind destructors but are no std::exception, and which cannot make
// sense of any other exception. So neither kind may pass the other's frames. The host enters through Domain::Protect,
// which stops the interpreter's errors; the interpreter leaves through Guarded, which stops the host's.
namespace ScriptBridge {

// Slots of the registry that are no longer needed. A value may die on any thread and in the middle of a collection, so
// it only leaves a note, and the domain frees the slot at its next entry.
struct ReleasedSlots {
  void Note(int slot);
  void Free(lua_State* state);

  std::mutex mutex;
  std::vector<int> slots;
};

// Holds a table, a function or a coroutine in a slot of its domain's registry.
struct Anchor {
  ~Anchor() { released->Note(slot); }

  engine::Ref<Domain> domain;
  std::shared_ptr<ReleasedSlots> released;
  int slot = LUA_NOREF;
  int kind = LUA_TNIL;
  const void* identity = nullptr;
  const ScriptType* instanceOf = nullptr;
  Type names;  // The type whose face it is.
};

namespace Stack {

// Keys under which a metatable says what it belongs to. Scripts can reach neither the keys nor these metatables.
inline const char kInstanceOf = 0;
inline const char kFaceOfScriptType = 0;
inline const char kFaceOfHostType = 0;
inline const char kHostObjectOf = 0;

inline Domain& DomainOf(lua_State* state) { return **static_cast<Domain**>(lua_getextraspace(state)); }

// Values.
void Push(lua_State* state, const Value& value);
Value Read(lua_State* state, int index);
Value Pop(lua_State* state);
Values ReadAll(lua_State* state, int first = 1);

// Calls a function on an empty stack, with the receiver first when there is one, and leaves so many results there.
void Call(lua_State* state, const Value& function, const Value* receiver, const Values& arguments, int resultCount);

// What the metatable of a value holds under one of the keys above, or null.
const void* MarkOf(lua_State* state, int index, const char& key);

// Pushes a metatable with that mark and those functions, each of which has the mark as its upvalue.
void NewMetatable(lua_State* state, const char& key, const void* mark, const luaL_Reg* functions);
void NewWeakTable(lua_State* state, const void* registryKey, const char* mode);

// Pushes the table that stands under a dotted name. It is made as needed, and so are those that it lives in.
void PushNamedTable(lua_State* state, std::string_view fullName);

// Pushes what a script catches for an exception of the host: a script's own error again, or the message with a place.
void PushError(lua_State* state, const std::exception& error, std::string_view context = {});

template <int (*Body)(lua_State*)>
int Guarded(lua_State* state) {
  const Domain::HostCall call(state);
  try {
    return Body(state);
  } catch (const std::exception& error) {
    PushError(state, error);
  }
  return lua_error(state);
}

template <class T>
T& Upvalue(lua_State* state) {
  return *static_cast<T*>(lua_touserdata(state, lua_upvalueindex(1)));
}

// sandbox.cpp and classes.cpp.
void OpenSandbox(lua_State* state);
void OpenClasses(lua_State* state);

// host_objects.cpp. PushMember pushes the function or constant, or the property's value for the receiver at index 1.
void OpenHostObjects(lua_State* state);
void PublishHostApi(lua_State* state);
void PushHostObject(lua_State* state, const HostObject& object);
HostObject* ToHostObject(lua_State* state, int index);
void PushMember(lua_State* state, const HostMember& member);

}  // namespace Stack
}  // namespace ScriptBridge
