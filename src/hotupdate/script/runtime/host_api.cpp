#include "hotupdate/script/runtime/host_api.h"

#include <algorithm>

#include <fmt/core.h>

#include "hotupdate/script/runtime/errors.h"

namespace ScriptBridge {

Value HostMember::Call(Values arguments) const {
  const HostFunction* chosen = nullptr;
  for (const HostFunction& overload : overloads) {
    if (overload.parameterCount == HostFunction::kAnyCount) return overload.thunk(overload, arguments);
    if (overload.parameterCount < std::ssize(arguments)) continue;
    if (!chosen || overload.parameterCount < chosen->parameterCount) chosen = &overload;
  }
  if (!chosen) throw ArgumentError(fmt::format("{} arguments are too many", arguments.size()));
  arguments.resize(static_cast<std::size_t>(chosen->parameterCount));
  return chosen->thunk(*chosen, arguments);
}

const HostMember* HostType::Find(std::string_view member) const {
  const auto found = members.find(member);
  if (found != members.end()) return &found->second;
  return base ? base->Find(member) : nullptr;
}

const HostMember& HostType::Constructor() const {
  const auto found = members.find("New");
  if (found == members.end()) throw NotSupportedError("scripts cannot make a " + name);
  return found->second;
}

bool HostType::IsA(const HostType& other) const { return this == &other || (base && base->IsA(other)); }

HostType& HostApi::Declare(std::string_view name, const std::type_info* id) {
  HostType& type = _types[std::string(name)];
  type.name = name;
  if (id) {
    type.id = id;
    _byId.emplace(*id, &type);
  }
  return type;
}

HostMember& HostApi::MemberOf(HostType& type, std::string_view name) {
  HostMember& member = type.members[std::string(name)];
  member.fullName = type.name.empty() ? std::string(name) : fmt::format("{}.{}", type.name, name);
  return member;
}

void HostApi::NeedShapes(std::initializer_list<const std::type_info*> shapesOrNull) {
  for (const std::type_info* shape : shapesOrNull) {
    if (shape && std::ranges::find(_shapes, shape) == _shapes.end()) _shapes.push_back(shape);
  }
}

const HostType* HostApi::Find(std::string_view name) const {
  const auto found = _types.find(name);
  return found == _types.end() ? nullptr : &found->second;
}

const HostType* HostApi::Find(const std::type_info& id) const {
  const auto found = _byId.find(id);
  return found == _byId.end() ? nullptr : found->second;
}

const HostType& HostApi::Require(const std::type_info& id) const {
  if (!Find(id)) throw KeyNotFoundError(id.name());
  return *Find(id);
}

const HostType& HostApi::TypeOf(const std::type_info& id) const {
  const HostType* type = Find(id);
  return type ? *type : _opaque;
}

const HostType& HostApi::TypeOf(const engine::Object& object) const {
  if (const HostType* exact = Find(typeid(object))) return *exact;
  const HostType* nearest = &_opaque;
  for (const auto& [name, type] : _types) {
    if (type.isInstance && (nearest == &_opaque || type.IsA(*nearest)) && type.isInstance(&object)) nearest = &type;
  }
  return *nearest;
}

}  // namespace ScriptBridge
