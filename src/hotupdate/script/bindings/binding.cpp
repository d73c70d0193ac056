#include "hotupdate/script/bindings/binding.h"

#include "engine/core/parse.h"

namespace ScriptBridge {

const Value& detail::ReceiverOf(const Values& arguments) {
  static const Value kNone;
  return arguments.empty() ? kNone : arguments.front();
}

void* detail::FieldPlace::In(const Value& record, bool writable) const {
  void* start = Find(record, *type, writable).pointer;
  if (!start) RefuseAs(record, *type);
  return static_cast<char*>(start) + offset;
}

Binding& Binding::Variadic(std::string_view name, Value (*function)(const Values&)) {
  const auto thunk = [](const HostFunction& self, const Values& arguments) {
    return self.TargetAs<Value (*)(const Values&)>()(arguments);
  };
  return Add(name, HostFunction::Of(thunk, HostFunction::kAnyCount, function));
}

Binding& Binding::MadeByHost() {
  _type.componentType = nullptr;
  return *this;
}

Binding& Binding::Constant(std::string_view name, Value value) {
  HostApi::MemberOf(_type, name).constant = std::move(value);
  return *this;
}

Binding& Binding::Add(std::string_view name, const HostFunction& overload) {
  HostApi::MemberOf(_type, name).overloads.push_back(overload);
  return *this;
}

Binding& Binding::Add(std::string_view name, const HostFunction& get, const HostFunction& set) {
  HostMember& member = HostApi::MemberOf(_type, name);
  member.get = get;
  member.set = set;
  return *this;
}

void Binding::AddListed(std::string_view name, const HostFunction& get, const HostFunction& set) {
  Add(name, get, set);
  _type.fieldNames.emplace_back(name);
}

void Numbers(HostApi& api, std::string_view name, std::string_view names) {
  Binding binding(api, name);
  for (int number = 0; const auto& constant : engine::Split(names, ' ')) binding.Constant(constant, number++);
}

}  // namespace ScriptBridge
