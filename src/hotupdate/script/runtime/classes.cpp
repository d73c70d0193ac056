#include <fmt/core.h>

#include "hotupdate/script/runtime/errors.h"
#include "hotupdate/script/runtime/stack.h"

// The class facility: the global `class`, and what makes a class and its objects behave as such. docs/scripting.md
// describes it from the script's side.
namespace ScriptBridge::Stack {
namespace {

std::vector<std::string> TextsOf(const Value& list) {
  std::vector<std::string> texts;
  for (const Value& item : list.Items()) texts.push_back(item.AsText());
  return texts;
}

// "Name: type".
ScriptType::Field ReadField(std::string text) {
  std::erase(text, ' ');
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos) throw ArgumentError("the field " + text + " needs a type");
  return {text.substr(0, colon), text.substr(colon + 1)};
}

ScriptType::Declaration ReadDeclaration(const Value& name, const Value& options) {
  ScriptType::Declaration declaration{.fullName = name.AsText()};
  if (declaration.fullName.empty()) throw ArgumentNullError("the name of a class");
  for (const auto& [key, value] : options.IsNil() ? Entries() : options.AllEntries()) {
    if (key == "base") {
      declaration.base = value.AsText();
    } else if (key == "interfaces") {
      declaration.interfaces = TextsOf(value);
    } else if (key == "fields") {
      for (const std::string& field : TextsOf(value)) declaration.fields.push_back(ReadField(field));
    } else if (key == "parameters") {
      for (const auto& [method, types] : value.AllEntries()) declaration.parameters[method.AsText()] = TextsOf(types);
    } else {
      throw ArgumentError("a class has no option " + key.ToString());
    }
  }
  return declaration;
}

Method ReadMethod(lua_State* state, std::string name, int index) {
  lua_pushvalue(state, index);
  const char* firstParameter = lua_getlocal(state, nullptr, 1);
  lua_Debug info;
  lua_getinfo(state, ">u", &info);
  const bool isStatic = info.nparams == 0 || std::string_view(firstParameter) != "self";
  return {.name = std::move(name),
          .parameterCount = info.nparams - (isStatic ? 0 : 1),
          .isStatic = isStatic,
          .variadic = info.isvararg != 0,
          .function = Read(state, index)};
}

// Stands in for a name that has several methods, and picks one by the number of arguments.
int CallOverload(lua_State* state) {
  const ScriptType& type = Upvalue<ScriptType>(state);
  const char* name = lua_tostring(state, lua_upvalueindex(2));
  const int count = lua_gettop(state);
  MethodHandle method = type.FindMethod(name, count - 1);
  if (!method || method->isStatic) method = type.FindMethod(name, count);
  if (!method || !method->Takes(method->isStatic ? count : count - 1)) {
    throw ArgumentError(fmt::format("no {}.{} takes these arguments", type.FullName(), name));
  }
  Push(state, method->function);
  lua_insert(state, 1);
  // The method may yield, and this frame is then left for good.
  const auto finish = [](lua_State* resumed, int, lua_KContext) { return lua_gettop(resumed); };
  lua_callk(state, count, LUA_MULTRET, 0, finish);
  return lua_gettop(state);
}

// Class.name = value
int AssignMember(lua_State* state) {
  ScriptType& type = Upvalue<ScriptType>(state);
  const std::string name = luaL_checkstring(state, 2);
  if (!lua_isfunction(state, 3)) {
    type.Undefine(name);
  } else if (type.Define(ReadMethod(state, name, 3)).size() > 1) {
    lua_pushlightuserdata(state, &type);
    lua_pushvalue(state, 2);
    lua_pushcclosure(state, Guarded<CallOverload>, 2);
    lua_replace(state, 3);
  }
  Push(state, type.tables.members);
  lua_replace(state, 1);
  lua_rawset(state, 1);
  return 0;
}

// Class.name and object.name: the class's members, its bases', and last the functions of its host base.
int FindMember(lua_State* state) {
  const ScriptType& start = Upvalue<ScriptType>(state);
  for (const ScriptType* type = &start; type; type = type->Base()) {
    Push(state, type->tables.members);
    lua_pushvalue(state, 2);
    if (lua_rawget(state, -2) != LUA_TNIL) return 1;
    lua_pop(state, 2);
  }
  const HostType* host = lua_type(state, 2) == LUA_TSTRING ? start.HostBase() : nullptr;
  const HostMember* member = host ? host->Find(lua_tostring(state, 2)) : nullptr;
  if (!member) return 0;
  PushMember(state, *member);
  return 1;
}

// Class(arguments)
int NewObject(lua_State* state) {
  Push(state, DomainOf(state).Instantiate(Upvalue<ScriptType>(state), ReadAll(state, 2)));
  return 1;
}

int ClassToString(lua_State* state) {
  Push(state, Upvalue<ScriptType>(state).FullName());
  return 1;
}

int ObjectToString(lua_State* state) {
  Push(state, ScriptObject(Read(state, 1)).ToString());
  return 1;
}

// class(fullName, options)
int DeclareClass(lua_State* state) {
  static constexpr luaL_Reg kClassBehaviour[] = {{"__index", Guarded<FindMember>},
                                                 {"__newindex", Guarded<AssignMember>},
                                                 {"__call", Guarded<NewObject>},
                                                 {"__tostring", Guarded<ClassToString>},
                                                 {}};
  static constexpr luaL_Reg kObjectBehaviour[] = {
      {"__index", Guarded<FindMember>}, {"__tostring", Guarded<ObjectToString>}, {}};

  ScriptType& type = DomainOf(state).DeclareType(ReadDeclaration(Read(state, 1), Read(state, 2)));
  lua_newtable(state);
  type.tables.members = Pop(state);
  NewMetatable(state, kInstanceOf, &type, kObjectBehaviour);
  type.tables.metatable = Pop(state);

  // The face may be there already, as the home of a nested class.
  PushNamedTable(state, type.FullName());
  NewMetatable(state, kFaceOfScriptType, &type, kClassBehaviour);
  lua_setmetatable(state, -2);
  type.tables.face = Read(state, -1);
  return 1;
}

}  // namespace

void OpenClasses(lua_State* state) { lua_register(state, "class", Guarded<DeclareClass>); }

}  // namespace ScriptBridge::Stack
