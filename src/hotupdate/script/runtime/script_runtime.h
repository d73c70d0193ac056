#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/coroutine.h"
#include "hotupdate/script/runtime/convert.h"

// The one current script domain, and the host's calls into it. Main thread only. Without a domain, every call and
// look-up throws TypeInitializationError. What a script raises passes to the caller.
namespace ScriptBridge::ScriptRuntime {

bool IsInit();
Domain& AppDomain();

// Drops the current domain, makes a new one from the assembly (see Domain::LoadAssembly) and runs the bridge
// registration on it. An assembly that fails to load is logged and gives false: the new domain stays, without
// registrations, and the callback is not called. Empty bytes throw ArgumentNullError, and leave no domain.
bool LoadAssembly(engine::ByteView dllBytes, engine::ByteView pdbBytes = {},
                  const std::function<void()>& finishCallback = {});

// Reads an assembly and its symbols, whose name has ".pdb" in place of ".dll". Nothing is loaded unless both are there.
// The name is a path on this device, from the shipped data unless it is absolute: code comes over the network only in
// a signed bundle.
engine::Coroutine LoadAssembly(std::string fileName, std::function<void()> finishCallback);

// Objects of the dropped domain stay usable for those who hold them as a ScriptObject.
void Dispose();

// Runs a method that is found by its name and the number of arguments; `instance` is nil for a static one. A missing
// class or method, or a handle of no interpreted method, is no error: nothing runs and the result is empty. An argument
// that does not fit a declared parameter type throws ArgumentError.
Value Invoke(std::string_view nameSpace, std::string_view className, std::string_view method, const Value& instance,
             const Values& args);
Value Invoke(std::string_view className, std::string_view method, const Value& instance, const Values& args);
Value Invoke(const MethodHandle& method, const Value& instance, const Values& args);

// The same without the result.
void Call(std::string_view nameSpace, std::string_view className, std::string_view method, const Value& instance,
          const Values& args);
void Call(std::string_view className, std::string_view method, const Value& instance, const Values& args);
void Call(const MethodHandle& method, const Value& instance, const Values& args);

// The same with the result as a T: an empty one for none, and InvalidCastError for one of another type.
template <class T>
T Invoke(std::string_view nameSpace, std::string_view className, std::string_view method, const Value& instance,
         const Values& args) {
  return OrDefault<T>(Invoke(nameSpace, className, method, instance, args));
}
template <class T>
T Invoke(std::string_view className, std::string_view method, const Value& instance, const Values& args) {
  return OrDefault<T>(Invoke(className, method, instance, args));
}
template <class T>
T Invoke(const MethodHandle& method, const Value& instance, const Values& args) {
  return OrDefault<T>(Invoke(method, instance, args));
}

// A new object, on which the constructor with as many parameters has run, if there is one. Empty when the name is not
// that of an interpreted class.
ScriptObject Instantiate(std::string_view nameSpace, std::string_view className, const Values& args);
ScriptObject Instantiate(std::string_view type, const Values& args);

// Empty for a host type. A name that is neither throws KeyNotFoundError.
engine::Ref<const ScriptType> GetType(std::string_view typeName);
engine::Ref<const ScriptType> GetType(std::string_view nameSpace, std::string_view className);

// A method that every object has, whatever its class, or null. It is the host's, so invoking it runs nothing.
MethodHandle GetMethod(std::string_view methodName, int argsCount);

}  // namespace ScriptBridge::ScriptRuntime
