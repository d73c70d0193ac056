#include "hotupdate/script/runtime/value.h"

#include <algorithm>

#include <fmt/core.h>

#include "hotupdate/script/runtime/errors.h"
#include "hotupdate/script/runtime/host_api.h"
#include "hotupdate/script/runtime/script_type.h"
#include "hotupdate/script/runtime/stack.h"

namespace ScriptBridge {
namespace {

template <class Kind>
const Kind* Pointee(const Value& value) {
  const auto* shared = value.If<std::shared_ptr<const Kind>>();
  return shared ? shared->get() : nullptr;
}

// Numbers, then texts, then the rest as it came.
bool KeyComesFirst(const Value& a, const Value& b) {
  const auto rank = [](const Value& key) {
    return key.If<std::int64_t>() || key.If<double>() ? 0 : key.If<std::string>() ? 1 : 2;
  };
  if (rank(a) != rank(b)) return rank(a) < rank(b);
  if (a.If<std::int64_t>() && b.If<std::int64_t>()) return a.AsInteger() < b.AsInteger();
  if (rank(a) == 0) return a.AsNumber() < b.AsNumber();
  return rank(a) == 1 && a.AsText() < b.AsText();
}

const HostFunction& Accessor(const HostObject& object, const Value& name, HostFunction HostMember::*which) {
  const HostMember* member = object.type->Find(name.AsText());
  if (!member || !(member->*which).thunk) throw KeyNotFoundError(object.type->name + '.' + name.AsText());
  return member->*which;
}

}  // namespace

const std::string& Type::Name() const { return script ? script->FullName() : host->name; }

Value Type::New() const { return script ? script->GetDomain().Instantiate(*script, {}) : host->Constructor().Call({}); }

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(int number) : _content(std::int64_t{number}) {}
Value::Value(std::int64_t number) : _content(number) {}
Value::Value(double number) : _content(number) {}
Value::Value(const char* text) : _content(std::string(text)) {}
Value::Value(std::string text) : _content(std::move(text)) {}
Value::Value(HostObject object) : _content(std::make_shared<const HostObject>(std::move(object))) {}
Value::Value(Table table) : _content(std::make_shared<const Table>(std::move(table))) {}
Value::Value(std::shared_ptr<const Anchor> anchor) : _content(std::move(anchor)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

const HostObject* Value::IfHostObject() const { return Pointee<HostObject>(*this); }
const Table* Value::IfHostTable() const { return Pointee<Table>(*this); }
const Anchor* Value::IfAnchor() const { return Pointee<Anchor>(*this); }

bool Value::IsFunction() const { return IfAnchor() && IfAnchor()->kind == LUA_TFUNCTION; }
bool Value::IsTable() const { return IfHostTable() || (IfAnchor() && IfAnchor()->kind == LUA_TTABLE); }

bool Value::IsAlive() const {
  if (const HostObject* object = IfHostObject()) return object->IsAlive();
  if (const Anchor* anchor = IfAnchor()) return static_cast<bool>(anchor->domain);
  return !IsNil();
}

bool Value::AsBool() const {
  if (const bool* flag = If<bool>()) return *flag;
  if (!IsNil()) Refuse("a boolean");
  return false;
}

std::int64_t Value::AsInteger() const {
  if (const std::int64_t* integer = If<std::int64_t>()) return *integer;
  const double* number = If<double>();
  lua_Integer whole = 0;
  if (!number || !lua_numbertointeger(*number, &whole) || static_cast<double>(whole) != *number) Refuse("an integer");
  return whole;
}

double Value::AsNumber() const {
  if (const std::int64_t* integer = If<std::int64_t>()) return static_cast<double>(*integer);
  if (!If<double>()) Refuse("a number");
  return *If<double>();
}

const std::string& Value::AsText() const {
  if (!If<std::string>()) Refuse("a string");
  return *If<std::string>();
}

Type Value::AsType() const {
  const Anchor* anchor = IfAnchor();
  if (!anchor || !anchor->domain || !(anchor->names.script || anchor->names.host)) Refuse("a type");
  return anchor->names;
}

Domain& Value::GetDomain() const {
  const Anchor* anchor = IfAnchor();
  if (!anchor) Refuse("a table or function");
  if (!anchor->domain) throw engine::MissingObject("the script domain of this value is gone");
  return *anchor->domain;
}

const ScriptType* Value::InstanceOf() const {
  const Anchor* anchor = IfAnchor();
  return anchor && anchor->domain ? anchor->instanceOf : nullptr;
}

std::optional<HostObject> Value::HostSide() const {
  if (const HostObject* object = IfHostObject()) return *object;
  return InstanceOf() ? GetDomain().CounterpartOf(*this) : std::nullopt;
}

Values Value::Items() const {
  if (const Table* table = IfHostTable()) return table->items;
  if (!IsTable()) Refuse("a list");
  Values items;
  GetDomain().Protect([&](lua_State* state) {
    Stack::Push(state, *this);
    const auto count = static_cast<lua_Integer>(lua_rawlen(state, -1));
    for (lua_Integer index = 1; index <= count; ++index) {
      lua_rawgeti(state, -1, index);
      items.push_back(Stack::Pop(state));
    }
  });
  return items;
}

Entries Value::AllEntries() const {
  if (const Table* table = IfHostTable()) return table->entries;
  if (!IsTable()) Refuse("a table");
  Entries entries;
  GetDomain().Protect([&](lua_State* state) {
    Stack::Push(state, *this);
    for (lua_pushnil(state); lua_next(state, -2) != 0; lua_pop(state, 1)) {
      entries.emplace_back(Stack::Read(state, -2), Stack::Read(state, -1));
    }
  });
  // The interpreter's own order differs from run to run.
  std::ranges::stable_sort(entries, KeyComesFirst, &Entries::value_type::first);
  return entries;
}

Value Value::Get(const Value& key) const {
  if (const HostObject* object = IfHostObject()) {
    const HostFunction& get = Accessor(*object, key, &HostMember::get);
    return get.thunk(get, {*this});
  }
  Value result;
  GetDomain().Protect([&](lua_State* state) {
    Stack::Push(state, *this);
    Stack::Push(state, key);
    lua_gettable(state, -2);
    result = Stack::Pop(state);
  });
  return result;
}

void Value::Set(const Value& key, const Value& value) const {
  if (const HostObject* object = IfHostObject()) {
    const HostFunction& set = Accessor(*object, key, &HostMember::set);
    set.thunk(set, {*this, value});
    return;
  }
  GetDomain().Protect([&](lua_State* state) {
    for (const Value* part : {this, &key, &value}) Stack::Push(state, *part);
    lua_settable(state, -3);
  });
}

Value Value::Call(const Values& arguments) const {
  Value result;
  GetDomain().Protect([&](lua_State* state) {
    Stack::Call(state, *this, nullptr, arguments, 1);
    result = Stack::Pop(state);
  });
  return result;
}

std::string Value::ToString() const {
  if (const bool* flag = If<bool>()) return *flag ? "true" : "false";
  if (const std::int64_t* integer = If<std::int64_t>()) return std::to_string(*integer);
  if (const double* number = If<double>()) return fmt::format("{:.14g}", *number);
  if (const std::string* text = If<std::string>()) return *text;
  if (const HostObject* object = IfHostObject()) {
    const HostMember* own = object->IsAlive() ? object->type->Find("ToString") : nullptr;
    return own ? own->Call({*this}).AsText() : TypeName();
  }
  if (!IfAnchor() || !IsAlive()) return TypeName();
  std::string text;
  GetDomain().Protect([&](lua_State* state) {
    Stack::Push(state, *this);
    luaL_tolstring(state, -1, nullptr);
    text = Stack::Pop(state).AsText();
  });
  return text;
}

std::string Value::TypeName() const {
  if (IsNil()) return "nil";
  if (If<bool>()) return "boolean";
  if (If<std::int64_t>() || If<double>()) return "number";
  if (If<std::string>()) return "string";
  if (const HostObject* object = IfHostObject()) return (object->IsAlive() ? "" : "destroyed ") + object->type->name;
  if (const ScriptType* type = InstanceOf()) return type->FullName();
  return IsTable() ? "table" : IsFunction() ? "function" : "coroutine";
}

void Value::Refuse(std::string_view expected) const {
  throw InvalidCastError(fmt::format("expected {}, got {}", expected, TypeName()));
}

bool Value::operator==(const Value& other) const {
  if (_content.index() != other._content.index()) return false;
  return Identity() ? Identity() == other.Identity() : _content == other._content;
}

std::size_t Value::Hash() const {
  if (const std::string* text = If<std::string>()) return std::hash<std::string>()(*text);
  if (If<std::int64_t>() || If<double>()) return std::hash<double>()(AsNumber());
  return std::hash<const void*>()(Identity());
}

const void* Value::Identity() const {
  if (const HostObject* object = IfHostObject()) return object->pointer;
  if (const Anchor* anchor = IfAnchor()) return anchor->identity;
  return IfHostTable();
}

}  // namespace ScriptBridge
