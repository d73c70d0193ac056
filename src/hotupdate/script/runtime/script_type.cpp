#include "hotupdate/script/runtime/script_type.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "hotupdate/script/runtime/errors.h"
#include "hotupdate/script/runtime/host_api.h"
#include "hotupdate/script/runtime/stack.h"

namespace ScriptBridge {
namespace {

bool HostTypeIsA(const HostType* type, std::string_view typeName) {
  const HostType* wanted = TheHostApi().Find(typeName);
  return type && wanted && type->IsA(*wanted);
}

}  // namespace

Value Method::Invoke(const Value& instance, const Values& arguments) const {
  Value result;
  function.GetDomain().Protect([&](lua_State* state) {
    Stack::Call(state, function, isStatic ? nullptr : &instance, arguments, 1);
    result = Stack::Pop(state);
  });
  return result;
}

Values Method::InvokeForAll(const Value& instance, const Values& arguments) const {
  Values results;
  function.GetDomain().Protect([&](lua_State* state) {
    Stack::Call(state, function, isStatic ? nullptr : &instance, arguments, LUA_MULTRET);
    results = Stack::ReadAll(state);
  });
  return results;
}

void Method::Check(const Values& arguments) const {
  for (std::size_t i = 0; i < std::min(arguments.size(), parameterTypes.size()); ++i) {
    if (arguments[i].IsNil() || Fits(arguments[i], parameterTypes[i])) continue;
    throw ArgumentError(
        fmt::format("argument {} of {} must be {}, not {}", i + 1, name, parameterTypes[i], arguments[i].TypeName()));
  }
}

const ScriptType* ScriptType::Base() const { return _domain.FindType(_declaration.base); }

const HostType* ScriptType::HostBase() const {
  if (_declaration.base.empty()) return nullptr;
  return Base() ? Base()->HostBase() : HostTypeNamed(_declaration.base);
}

const HostType* ScriptType::HostInterface() const {
  for (const std::string& name : _declaration.interfaces) {
    if (!_domain.FindType(name)) return HostTypeNamed(name);
  }
  return Base() ? Base()->HostInterface() : nullptr;
}

const HostType* ScriptType::HostTypeNamed(const std::string& name) const {
  const HostType* type = TheHostApi().Find(name);
  if (!type || !type->id) throw NotSupportedError(FullName() + " builds on " + name + ", which is no known type");
  return type;
}

bool ScriptType::IsA(std::string_view typeName) const {
  const auto covers = [&](const std::string& name) {
    return name == typeName || HostTypeIsA(TheHostApi().Find(name), typeName);
  };
  if (FullName() == typeName || std::ranges::any_of(_declaration.interfaces, covers)) return true;
  return Base() ? Base()->IsA(typeName) : !_declaration.base.empty() && covers(_declaration.base);
}

std::vector<ScriptType::Field> ScriptType::Fields() const {
  std::vector<Field> fields = Base() ? Base()->Fields() : std::vector<Field>();
  fields.insert(fields.end(), _declaration.fields.begin(), _declaration.fields.end());
  return fields;
}

MethodHandle ScriptType::FindMethod(std::string_view name, int parameterCount) const {
  if (const auto found = _methods.find(name); found != _methods.end()) {
    for (const MethodHandle& method : found->second) {
      if (method->Takes(parameterCount)) return method;
    }
  }
  return Base() ? Base()->FindMethod(name, parameterCount) : nullptr;
}

const std::vector<MethodHandle>& ScriptType::Define(Method method) {
  const auto declared = _declaration.parameters.find(method.name);
  if (declared != _declaration.parameters.end() && std::ssize(declared->second) == method.parameterCount) {
    method.parameterTypes = declared->second;
  }
  std::vector<MethodHandle>& overloads = _methods[method.name];
  std::erase_if(overloads, [&](const MethodHandle& old) { return old->parameterCount == method.parameterCount; });
  // An exact match goes before a method that takes any number.
  const auto place = method.variadic ? overloads.end() : overloads.begin();
  overloads.insert(place, std::make_shared<const Method>(std::move(method)));
  return overloads;
}

ScriptObject::ScriptObject(Value object) : _object(std::move(object)) {
  if (_object.IsNil()) return;
  if (!_object.InstanceOf()) _object.Refuse("an object of a script class");
  _domain = _object.GetDomain().shared_from_this();
}

const ScriptType& ScriptObject::GetType() const {
  if (!*this) throw engine::MissingObject("there is no interpreted object");
  return *_object.InstanceOf();
}

std::string ScriptObject::ToString() const {
  const MethodHandle own = GetType().FindMethod("ToString", 0);
  return own ? own->Invoke(_object, {}).AsText() : GetType().FullName();
}

bool Fits(const Value& value, std::string_view typeName) {
  const std::int64_t* integer = value.If<std::int64_t>();
  if (typeName == "object") return true;
  if (typeName == "bool") return value.If<bool>();
  if (typeName == "int") return integer && std::in_range<std::int32_t>(*integer);
  if (typeName == "long") return integer;
  if (typeName == "float" || typeName == "double") return integer || value.If<double>();
  if (typeName == "string") return value.If<std::string>();
  if (typeName == "function") return value.IsFunction();
  if (typeName == "table") return value.IsTable();
  if (const ScriptType* type = value.InstanceOf()) return type->IsA(typeName);
  return value.IfHostObject() && HostTypeIsA(value.IfHostObject()->type, typeName);
}

}  // namespace ScriptBridge
