#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <typeindex>
#include <vector>

#include "engine/core/bytes.h"
#include "hotupdate/script/runtime/adaptor.h"
#include "hotupdate/script/runtime/delegate_manager.h"
#include "hotupdate/script/runtime/host_api.h"
#include "hotupdate/script/runtime/script_type.h"

struct lua_State;

namespace ScriptBridge {

struct ReleasedSlots;

// One script assembly in an interpreter of its own, with what it has been told about the host. Scripts in it reach
// neither files nor the system, and only source text loads. Make it with std::make_shared: it stays open while the
// runtime, a running call or a ScriptObject holds it. It owns the deferred calls that scripts give no other owner.
class Domain final : public engine::Object, public std::enable_shared_from_this<Domain> {
 public:
  Domain();
  ~Domain() override;

  // Ends it ahead of those who hold it: its values read as gone, and its callbacks do nothing.
  void Close();

  // The innermost domain whose code is running. Throws when none is.
  static Domain& Running();

  // Runs every source of the archive, in order. The symbols, when there are any, are an archive that gives the name of
  // a source the file name to show in its place. Throws what goes wrong.
  void LoadAssembly(engine::ByteView assembly, engine::ByteView symbols);

  // The registrations. A second adaptor for a host type is refused. A redirection takes the place of a bound function
  // in this domain, and is dropped when there is no such function.
  void RegisterAdaptor(std::shared_ptr<const CrossBindingAdaptor> adaptor);
  void RegisterRedirection(std::string_view typeName, std::string_view member, HostFunction handler);
  void InstallHostApi();
  DelegateManager& Delegates() { return _delegates; }
  const std::vector<std::shared_ptr<const CrossBindingAdaptor>>& Adaptors() const { return _adaptors; }
  const HostMember& Redirected(const HostMember& member) const;

  // The loaded types: the assembly's classes and, once they are installed, the host's.
  ScriptType& DeclareType(ScriptType::Declaration declaration);
  const ScriptType* FindType(std::string_view fullName) const;
  bool KnowsHostType(std::string_view name) const { return _hasHostApi && TheHostApi().Find(name); }

  // Objects. A bare one has no counterpart, and no constructor has run. Constructing runs the constructor with as many
  // parameters as there are arguments, if there is one. Instantiating adds the counterpart in between.
  Value NewBareObject(const ScriptType& type);
  static void Construct(const Value& object, const Values& arguments);
  Value Instantiate(const ScriptType& type, const Values& arguments);
  void SetCounterpart(const Value& object, HostObject counterpart);
  std::optional<HostObject> CounterpartOf(const Value& object);

  // A way back to an object that does not keep it alive. What has been collected comes back as nil.
  const void* Remember(const Value& object);
  Value Recall(const void* identity);

  // A table of the domain with that content, so that the host sees what a script does to it.
  Value NewTable(Table content);

  // Coroutines. Resuming gives what was yielded, or nothing once the function has returned.
  Value NewCoroutine(const Value& function);
  std::optional<Value> Resume(const Value& coroutine);

  // The one way into the interpreter: runs the body on an empty stack. An error that the interpreter raises in it never
  // travels further, but is thrown anew as a ScriptError or as the exception object that the script raised.
  template <class Body>
  void Protect(const Body& body) {
    Protect([](const void* erased, lua_State* state) { (*static_cast<const Body*>(erased))(state); }, &body);
  }

  // Marks the coroutine that is calling the host. A way back in continues on it, so that the interpreter counts how
  // deeply the two sides have called each other, and raises an error before the machine's stack runs out.
  class HostCall {
   public:
    explicit HostCall(lua_State* coroutine);
    ~HostCall() { _domain._caller = _outer; }

   private:
    Domain& _domain;
    lua_State* _outer;
  };

  // Where values note the slots that they no longer need.
  const std::shared_ptr<ReleasedSlots>& Released() const { return _released; }

 private:
  void Protect(void (*run)(const void*, lua_State*), const void* body);
  const CrossBindingAdaptor* AdaptorOf(const ScriptType& type) const;

  lua_State* _state = nullptr;
  lua_State* _caller = nullptr;  // Of the innermost HostCall.
  std::thread::id _thread = std::this_thread::get_id();
  std::shared_ptr<ReleasedSlots> _released;

  std::map<std::string, std::unique_ptr<ScriptType>, std::less<>> _types;
  std::vector<std::shared_ptr<const CrossBindingAdaptor>> _adaptors;
  std::map<std::type_index, const CrossBindingAdaptor*> _adaptorByHostType;
  std::map<const HostMember*, HostMember> _redirections;
  DelegateManager _delegates;
  bool _hasHostApi = false;
};

}  // namespace ScriptBridge
