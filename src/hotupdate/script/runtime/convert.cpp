#include "hotupdate/script/runtime/convert.h"

#include <fmt/core.h>

#include "foundation/utils/parse.h"
#include "hotupdate/script/runtime/domain.h"

namespace ScriptBridge {
namespace detail {
namespace {

Found FindIn(const HostObject& host, const std::type_info& type, bool writable) {
  if (!host.IsAlive()) throw engine::MissingObject("the " + host.type->name + " has been destroyed");
  if (writable && host.readOnly) throw InvalidCastError("this " + host.type->name + " cannot be changed");
  Found found{.object = host.object, .adapter = host.adapter};
  if (host.object) return found;
  if (*host.exactType == type) found.pointer = host.pointer;
  void* pointer = host.pointer;
  for (const HostType* step = host.type; !found.pointer && step->base; step = step->base) {
    pointer = step->toBase(pointer);
    if (*step->base->id == type) found.pointer = pointer;
  }
  return found;
}

}  // namespace

std::int64_t IntegerWithin(const Value& value, std::int64_t min, std::int64_t max) {
  const std::int64_t number = value.AsInteger();
  if (number < min || number > max) throw InvalidCastError(fmt::format("{} is not from {} to {}", number, min, max));
  return number;
}

void RequireEnumerator(const Value& value, const std::type_info& enumeration) {
  const HostType* type = TheHostApi().Find(enumeration);
  if (type && (value.AsInteger() < 0 || value.AsInteger() >= std::ssize(type->members))) {
    throw InvalidCastError(fmt::format("{} is no {}", value.AsInteger(), type->name));
  }
}

engine::ByteView BytesOf(const Value& value) {
  if (const std::string* text = value.If<std::string>()) return engine::AsBytes(*text);
  return value.IsNil() ? engine::ByteView() : Unwrap<const engine::Bytes>(value);
}

HostObject Describe(const std::type_info& type, const void* pointer) {
  return {.exactType = &type, .type = &TheHostApi().TypeOf(type), .pointer = const_cast<void*>(pointer)};
}

HostObject Describe(const engine::Object& object) {
  auto* changeable = const_cast<engine::Object*>(&object);
  return {.exactType = &typeid(engine::Object),
          .type = &TheHostApi().TypeOf(object),
          .pointer = changeable,
          .guard = engine::Owner(object),
          .object = changeable};
}

Value OfObject(const engine::Object* object) {
  if (!object) return {};
  const auto* adapter = dynamic_cast<const ScriptAdapter*>(object);
  if (const ScriptObject instance = adapter ? adapter->ScriptInstance() : ScriptObject()) return instance;
  return Value(Describe(*object));
}

Value Owned(const std::type_info& type, std::shared_ptr<void> object) {
  HostObject host = Describe(type, object.get());
  host.keep = std::move(object);
  return Value(std::move(host));
}

Value Borrowed(const std::type_info& type, const void* pointer, bool readOnly, const Value& whole) {
  HostObject part = Describe(type, pointer);
  part.readOnly = readOnly;
  if (const std::optional<HostObject> host = whole.HostSide()) {
    part.keep = host->keep;
    part.guard = host->guard;
    part.readOnly |= host->readOnly;
  }
  return Value(std::move(part));
}

Found Find(const Value& value, const std::type_info& type, bool writable) {
  if (const HostObject* host = value.IfHostObject()) return FindIn(*host, type, writable);
  const std::optional<HostObject> counterpart = value.HostSide();
  return counterpart ? FindIn(*counterpart, type, writable) : Found();
}

void RefuseAs(const Value& value, const std::type_info& type) { value.Refuse(TheHostApi().TypeOf(type).name); }

std::shared_ptr<void> KeeperOf(const Value& value) {
  const HostObject host = value.HostSide().value();
  if (host.guard) throw InvalidCastError("this " + host.type->name + " is part of something else and cannot be kept");
  return std::make_shared<std::pair<Value, std::shared_ptr<void>>>(value, host.keep);
}

Value RecordFrom(const Value& value, const std::type_info& type) {
  const HostType& host = TheHostApi().TypeOf(type);
  if (host.fieldNames.empty() || !value.IsTable() || value.InstanceOf()) return value;
  Value record = Type{.host = &host}.New();
  for (const auto& [name, field] : value.AllEntries()) record.Set(name, field);
  return record;
}

Value NumericKey(const Value& key) {
  return key.If<std::string>() ? Value(UtilsExtend::Parse<std::int64_t>(key.AsText())) : key;
}

engine::Owner OwnerOf(const Value& value) {
  if (!value.IsNil() && !value.IsTable() && !value.IfHostObject()) value.Refuse("an owner");
  if (const engine::Object* object = TryUnwrap<const engine::Object>(value)) return object;
  return value.IfAnchor() ? value.GetDomain() : Domain::Running();
}

}  // namespace detail

Loan::Loan(HostObject&& lent) {
  lent.guard = engine::Owner(_term);
  _lent = Value(std::move(lent));
}

Value Convert<Type>::To(Type type) {
  if (type.script) return type.script->tables.face;
  return type.host ? Value(type.host->name) : Value();
}

}  // namespace ScriptBridge
