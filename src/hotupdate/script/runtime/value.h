#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/object.h"

namespace ScriptBridge {

class Domain;
class ScriptAdapter;
class ScriptType;
class Value;
struct Anchor;
struct HostType;
struct Table;

using Values = std::vector<Value>;
using Entries = std::vector<std::pair<Value, Value>>;

// An object of the compiled side, as scripts hold it. It is kept alive, or guarded by a handle, or lasts as long as the
// engine; in no case can a script reach it after its end.
struct HostObject {
  bool IsAlive() const { return pointer && (!guard || *guard); }

  const std::type_info* exactType = nullptr;  // What `pointer` points at.
  const HostType* type = nullptr;             // The nearest type that is bound.
  void* pointer = nullptr;
  std::shared_ptr<void> keep;
  std::optional<engine::Owner> guard;
  engine::Object* object = nullptr;  // The same object, when it is one of the engine's...
  ScriptAdapter* adapter = nullptr;  // ...and when it stands for an interpreted one.
  bool readOnly = false;
};

// A type that a script names: one of its own classes, or one of the host's. A generic call takes it as an argument.
struct Type {
  const std::string& Name() const;

  // An object of it, made without arguments.
  Value New() const;

  const ScriptType* script = nullptr;
  const HostType* host = nullptr;
};

// Whatever passes between the host and a script: nothing, a scalar, a text, a host object, a table that the host has
// put together, or something that lives in a domain. The last is safe from the collector while the value exists, but
// does not keep its domain alive; using it after that throws engine::MissingObject. convert.h leads to and from C++
// types.
//
// A value may be copied and destroyed on any thread, and used on the main one.
class Value {
 public:
  Value();
  Value(std::nullptr_t);
  template <std::same_as<bool> Bool>
  Value(Bool flag) : _content(flag) {}
  Value(int number);
  Value(std::int64_t number);
  Value(double number);
  Value(const char* text);
  Value(std::string text);
  explicit Value(HostObject object);
  explicit Value(Table table);
  explicit Value(std::shared_ptr<const Anchor> anchor);

  // Out of line, which keeps the bindings small.
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  bool IsNil() const { return _content.index() == 0; }
  bool IsFunction() const;
  bool IsTable() const;

  // False for nothing, for a destroyed object, and for what lived in a domain that is gone.
  bool IsAlive() const;

  // The content when it is of that kind, or null.
  template <class Kind>
  const Kind* If() const {
    return std::get_if<Kind>(&_content);
  }
  const HostObject* IfHostObject() const;
  const Table* IfHostTable() const;
  const Anchor* IfAnchor() const;

  // The content; another kind throws InvalidCastError. Nothing counts as false, and 2.0 as an integer.
  bool AsBool() const;
  std::int64_t AsInteger() const;
  double AsNumber() const;
  const std::string& AsText() const;
  Type AsType() const;
  Domain& GetDomain() const;

  // The class of an interpreted object, or null.
  const ScriptType* InstanceOf() const;

  // The host object that it is or, for an interpreted object, its counterpart.
  std::optional<HostObject> HostSide() const;

  // Of a table: its list, and all its entries in the order of their keys.
  Values Items() const;
  Entries AllEntries() const;

  // A field of a table or of a host object.
  Value Get(const Value& key) const;
  void Set(const Value& key, const Value& value) const;

  // Of a function in a domain. What it raises is thrown.
  Value Call(const Values& arguments) const;

  // What a script's `tostring` gives, and the name of its type for messages.
  std::string ToString() const;
  std::string TypeName() const;

  [[noreturn]] void Refuse(std::string_view expected) const;

  // Scalars and texts by content, everything else by identity.
  bool operator==(const Value& other) const;
  std::size_t Hash() const;
  const void* Identity() const;

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, std::shared_ptr<const HostObject>,
               std::shared_ptr<const Table>, std::shared_ptr<const Anchor>>
      _content;
};

// A table that the host puts together. Each script that receives it gets a copy of its own.
struct Table {
  Values items;
  Entries entries;
  bool spread = false;  // Returned by a host function, the items are its several results.
};

// What a script raised. The message tells the place and the calls that led there.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(const std::string& message, Value raised) : runtime_error(message), raised(std::move(raised)) {}

  Value raised;
};

}  // namespace ScriptBridge

template <>
struct std::hash<ScriptBridge::Value> {
  std::size_t operator()(const ScriptBridge::Value& value) const { return value.Hash(); }
};
