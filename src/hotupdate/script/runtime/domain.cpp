#include "hotupdate/script/runtime/domain.h"

#include <exception>
#include <new>

#include "engine/assets/archive.h"
#include "hotupdate/script/runtime/errors.h"
#include "hotupdate/script/runtime/stack.h"

namespace ScriptBridge {
namespace {

// Keys of the registry.
const char kCounterparts = 0;  // From an object to its counterpart, for as long as the object lives.
const char kRemembered = 0;    // From an identity to its object, for as long as the object lives.
const char kTrace = 0;         // The calls that led to the last error.

thread_local Domain* running = nullptr;

// One entry into the interpreter.
struct Entry {
  void (*run)(const void*, lua_State*);
  const void* body;
  std::exception_ptr thrown;
};

int RunEntry(lua_State* state) {
  Entry& entry = *static_cast<Entry*>(lua_touserdata(state, 1));
  lua_settop(state, 0);
  try {
    entry.run(entry.body, state);
  } catch (const std::exception&) {
    entry.thrown = std::current_exception();
  }
  return 0;
}

int NoteTrace(lua_State* state) {
  luaL_traceback(state, state, nullptr, 1);
  lua_rawsetp(state, LUA_REGISTRYINDEX, &kTrace);
  return 1;
}

// Making the text may run a script, which may raise the same value again.
std::string TextOfRaised(lua_State* state, const Value& raised) {
  lua_pushcfunction(state, [](lua_State* inner) { return luaL_tolstring(inner, 1, nullptr) ? 1 : 0; });
  Stack::Push(state, raised);
  const bool hasText = lua_pcall(state, 1, 1, 0) == LUA_OK;
  const Value text = Stack::Pop(state);
  return hasText ? text.AsText() : raised.TypeName();
}

[[noreturn]] void Throw(lua_State* state, const Value& raised, const std::string& trace) {
  if (const auto counterpart = raised.HostSide(); counterpart && counterpart->adapter && counterpart->IsAlive()) {
    counterpart->adapter->Raise(trace);
  }
  throw ScriptError(TextOfRaised(state, raised) + '\n' + trace, raised);
}

}  // namespace

Domain::Domain() : _state(luaL_newstate()), _released(std::make_shared<ReleasedSlots>()) {
  if (!_state) throw std::bad_alloc();
  *static_cast<Domain**>(lua_getextraspace(_state)) = this;
  Protect([](lua_State* state) {
    Stack::NewWeakTable(state, &kCounterparts, "k");
    Stack::NewWeakTable(state, &kRemembered, "v");
    Stack::OpenSandbox(state);
    Stack::OpenClasses(state);
    Stack::OpenHostObjects(state);
  });
}

Domain::~Domain() { Close(); }

void Domain::Close() {
  if (!_state) return;
  Retire();
  lua_close(std::exchange(_state, nullptr));
  _types.clear();
}

Domain& Domain::Running() {
  if (!running) throw NotSupportedError("no script is running");
  return *running;
}

void Domain::Protect(void (*run)(const void*, lua_State*), const void* body) {
  if (std::this_thread::get_id() != _thread) throw NotSupportedError("scripts run on the main thread only");
  if (!_state) throw engine::MissingObject("the script domain is closed");
  lua_State* const state = _caller ? _caller : _state;
  if (!lua_checkstack(state, LUA_MINSTACK)) throw ScriptError("stack overflow", "stack overflow");

  // The script may well have this domain replaced.
  const std::shared_ptr<Domain> self = weak_from_this().lock();
  _released->Free(state);

  Entry entry{run, body, nullptr};
  const int top = lua_gettop(state);
  lua_pushcfunction(state, NoteTrace);
  lua_pushcfunction(state, RunEntry);
  lua_pushlightuserdata(state, &entry);
  Domain* const outer = std::exchange(running, this);
  const int status = lua_pcall(state, 1, 0, top + 1);
  running = outer;

  if (status == LUA_OK) {
    lua_settop(state, top);
    if (entry.thrown) std::rethrow_exception(entry.thrown);
    return;
  }
  const Value raised = Stack::Pop(state);
  lua_rawgetp(state, LUA_REGISTRYINDEX, &kTrace);
  const std::string trace = status == LUA_ERRRUN ? Stack::Pop(state).ToString() : "";
  lua_settop(state, top);
  Throw(state, raised, trace);
}

Domain::HostCall::HostCall(lua_State* coroutine)
    : _domain(Stack::DomainOf(coroutine)), _outer(std::exchange(_domain._caller, coroutine)) {}

void Domain::LoadAssembly(engine::ByteView assembly, engine::ByteView symbols) {
  std::map<std::string_view, std::string_view> fileNames;
  if (!symbols.empty()) {
    for (const auto& [source, file] : engine::ReadArchive(engine::AsText(symbols))) fileNames[source] = file;
  }
  for (const engine::Chunk& source : engine::ReadArchive(engine::AsText(assembly))) {
    const std::string place = '@' + std::string(fileNames.try_emplace(source.name, source.name).first->second);
    Protect([&](lua_State* state) {
      const int status = luaL_loadbufferx(state, source.data.data(), source.data.size(), place.c_str(), "t");
      if (status != LUA_OK) lua_error(state);
      lua_call(state, 0, 0);
    });
  }
}

void Domain::RegisterAdaptor(std::shared_ptr<const CrossBindingAdaptor> adaptor) {
  const std::type_info* single = adaptor->HostBaseType();
  const std::vector<const std::type_info*> served = single ? std::vector{single} : adaptor->HostBaseTypes();
  for (const std::type_info* type : served) {
    if (!_adaptorByHostType.contains(*type)) continue;
    throw NotSupportedError("there is an adaptor for " + TheHostApi().TypeOf(*type).name + " already");
  }
  for (const std::type_info* type : served) _adaptorByHostType[*type] = adaptor.get();
  _adaptors.push_back(std::move(adaptor));
}

void Domain::RegisterRedirection(std::string_view typeName, std::string_view member, HostFunction handler) {
  const HostType* type = TheHostApi().Find(typeName);
  if (const HostMember* bound = type ? type->Find(member) : nullptr) {
    _redirections[bound] = {.fullName = bound->fullName, .overloads = {handler}};
  }
}

const HostMember& Domain::Redirected(const HostMember& member) const {
  const auto found = _redirections.find(&member);
  return found == _redirections.end() ? member : found->second;
}

void Domain::InstallHostApi() {
  for (const std::type_info* shape : TheHostApi().Shapes()) _delegates.RegisterShape(*shape);
  Protect(&Stack::PublishHostApi);
  _hasHostApi = true;
}

ScriptType& Domain::DeclareType(ScriptType::Declaration declaration) {
  const std::string name = declaration.fullName;
  if (_types.contains(name) || KnowsHostType(name)) throw ArgumentError("there is a type " + name + " already");
  const ScriptType* base = FindType(declaration.base);
  if (declaration.base == name || (base && base->IsA(name))) throw ArgumentError(name + " derives from itself");
  return *(_types[name] = std::make_unique<ScriptType>(*this, std::move(declaration)));
}

const ScriptType* Domain::FindType(std::string_view fullName) const {
  const auto found = _types.find(fullName);
  return found == _types.end() ? nullptr : found->second.get();
}

Value Domain::NewBareObject(const ScriptType& type) {
  Value object;
  Protect([&](lua_State* state) {
    lua_newtable(state);
    Stack::Push(state, type.tables.metatable);
    lua_setmetatable(state, -2);
    object = Stack::Pop(state);
  });
  return object;
}

void Domain::Construct(const Value& object, const Values& arguments) {
  const int count = static_cast<int>(arguments.size());
  if (const MethodHandle constructor = object.InstanceOf()->FindMethod(ScriptType::kConstructor, count)) {
    constructor->Invoke(object, arguments);
  }
}

Value Domain::Instantiate(const ScriptType& type, const Values& arguments) {
  const CrossBindingAdaptor* adaptor = AdaptorOf(type);
  Value object = NewBareObject(type);
  if (adaptor) SetCounterpart(object, adaptor->CreateHostInstance(*this, object));
  Construct(object, arguments);
  return object;
}

const CrossBindingAdaptor* Domain::AdaptorOf(const ScriptType& type) const {
  const auto serving = [&](const HostType* host) -> const CrossBindingAdaptor* {
    const auto found = host ? _adaptorByHostType.find(*host->id) : _adaptorByHostType.end();
    return found == _adaptorByHostType.end() ? nullptr : found->second;
  };
  const CrossBindingAdaptor* ofBase = serving(type.HostBase());
  const CrossBindingAdaptor* ofInterface = serving(type.HostInterface());
  if (ofBase && ofInterface) throw NotSupportedError(type.FullName() + " has both a host base and a host interface");
  if (type.HostBase() && !ofBase) throw NotSupportedError("there is no adaptor for " + type.HostBase()->name);
  return ofBase ? ofBase : ofInterface;
}

void Domain::SetCounterpart(const Value& object, HostObject counterpart) {
  Protect([&](lua_State* state) {
    lua_rawgetp(state, LUA_REGISTRYINDEX, &kCounterparts);
    Stack::Push(state, object);
    Stack::PushHostObject(state, counterpart);
    lua_rawset(state, -3);
  });
}

std::optional<HostObject> Domain::CounterpartOf(const Value& object) {
  std::optional<HostObject> counterpart;
  Protect([&](lua_State* state) {
    lua_rawgetp(state, LUA_REGISTRYINDEX, &kCounterparts);
    Stack::Push(state, object);
    lua_rawget(state, -2);
    if (const HostObject* found = Stack::ToHostObject(state, -1)) counterpart = *found;
  });
  return counterpart;
}

const void* Domain::Remember(const Value& object) {
  const void* identity = nullptr;
  Protect([&](lua_State* state) {
    lua_rawgetp(state, LUA_REGISTRYINDEX, &kRemembered);
    Stack::Push(state, object);
    identity = lua_topointer(state, -1);
    lua_rawsetp(state, -2, identity);
  });
  return identity;
}

Value Domain::Recall(const void* identity) {
  Value object;
  Protect([&](lua_State* state) {
    lua_rawgetp(state, LUA_REGISTRYINDEX, &kRemembered);
    lua_rawgetp(state, -1, identity);
    object = Stack::Pop(state);
  });
  return object;
}

Value Domain::NewTable(Table content) {
  Value table(std::move(content));
  Protect([&](lua_State* state) {
    Stack::Push(state, table);
    table = Stack::Pop(state);
  });
  return table;
}

Value Domain::NewCoroutine(const Value& function) {
  Value coroutine;
  Protect([&](lua_State* state) {
    lua_State* thread = lua_newthread(state);
    Stack::Push(state, function);
    lua_xmove(state, thread, 1);
    coroutine = Stack::Pop(state);
  });
  return coroutine;
}

std::optional<Value> Domain::Resume(const Value& coroutine) {
  std::optional<Value> yielded;
  Protect([&](lua_State* state) {
    Stack::Push(state, coroutine);
    lua_State* thread = lua_tothread(state, -1);
    int count = 0;
    const int status = lua_resume(thread, state, 0, &count);
    if (status != LUA_OK && status != LUA_YIELD) {
      luaL_traceback(state, thread, nullptr, 0);
      lua_xmove(thread, state, 1);
      Throw(state, Stack::Read(state, -1), lua_tostring(state, -2));
    }
    // Only the first value counts.
    lua_settop(thread, lua_gettop(thread) - count + 1);
    lua_xmove(thread, state, 1);
    if (status == LUA_YIELD) yielded = Stack::Pop(state);
  });
  return yielded;
}

}  // namespace ScriptBridge
