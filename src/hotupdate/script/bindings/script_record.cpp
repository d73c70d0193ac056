/*
 * Lets objects of script classes pass through the binary serializer in the way compiled records
 * do. A ScriptRecord wraps such an object, parses the field types its class declares, and answers
 * the serializer by walking those fields in one fixed order. Plain types go through a table of
 * functions, while lists, maps and nested records recurse. RecordOf wraps a value, ValueOf takes
 * it out again, and Unmarshal creates an object and fills it through its wrapper.
 */
#include "hotupdate/script/bindings/script_record.h"

#include "hotupdate/script/bindings/field_type.h"
#include "hotupdate/script/runtime/convert.h"
#include "hotupdate/script/runtime/domain.h"
#include "protocol/serializer/proto.h"

namespace ScriptBridge {
namespace {

using Serializer::BinaryReader;
using Serializer::BinaryWriter;
using Serializer::ISerializable;

// A field type that has a compiled counterpart. Nil stands for its zero.
struct Plain {
  std::string_view name;
  bool (*isAbsent)(const Value&);
  void (*write)(BinaryWriter&, const Value&);
  Value (*read)(BinaryReader&);
  Value (*zero)();
};

// The lambdas capture nothing, so they convert to the plain function pointers of the struct and
// the table of them can be constexpr.
template <class T>
constexpr Plain PlainOf(std::string_view name) {
  return {name, [](const Value& value) { return Serializer::IsAbsent(OrDefault<T>(value)); },
          [](BinaryWriter& writer, const Value& value) { writer.RawWrite(OrDefault<T>(value)); },
          [](BinaryReader& reader) { return ToValue(reader.RawRead<T>()); }, [] { return ToValue(T()); }};
}

// Null means that the type is a list, a map or a class, and callers go on to tell those apart. The
// table is static, so the pointer stays valid after the return.
const Plain* FindPlain(const FieldType& type) {
  static constexpr Plain kPlain[] = {
      PlainOf<bool>("bool"),           PlainOf<std::uint8_t>("byte"),    PlainOf<std::int8_t>("sbyte"),
      PlainOf<std::int16_t>("short"),  PlainOf<std::uint16_t>("ushort"), PlainOf<std::int32_t>("int"),
      PlainOf<std::uint32_t>("uint"),  PlainOf<std::int64_t>("long"),    PlainOf<std::uint64_t>("ulong"),
      PlainOf<float>("float"),         PlainOf<double>("double"),        PlainOf<Serializer::Text>("string"),
      PlainOf<engine::Bytes>("bytes"),
  };
  const auto* found = std::ranges::find(kPlain, type.name, &Plain::name);
  return found == std::end(kPlain) ? nullptr : found;
}

std::shared_ptr<ISerializable> RecordAt(const Value& value, int depth);

class ScriptRecord final : public ISerializable {
 public:
  ScriptRecord(Value object, int depth) : _object(std::move(object)), _depth(depth) {
    // Every nested script record is wrapped with a depth one greater than its parent's. An object
    // that contains itself therefore ends in this error instead of endless recursion. A depth
    // equal to kDeepest is still accepted.
    if (depth > FieldType::kDeepest) throw Serializer::FormatError("the record is nested too deeply");
    // The order of the fields is their order in the bytes, since names are not written. Reordering
    // a class's fields changes its format.
    for (const ScriptType::Field& field : _object.InstanceOf()->Fields()) {
      _fields.emplace_back(field.name, FieldType::Parse(field.type));
    }
    if (_fields.size() > Serializer::kMaxFields) throw ArgumentError(_object.TypeName() + " has too many fields");
  }

  const Value& Object() const { return _object; }

  // Reports for every field whether it is absent. Serialize then asks once per field, so both must
  // walk the same fields in the same order.
  void Detect(BinaryWriter& writer) const override {
    for (const auto& [name, type] : _fields) writer.Detect(IsAbsent(type, _object.Get(name)));
  }

  // An absent field writes no value here.
  void Serialize(BinaryWriter& writer) const override {
    for (const auto& [name, type] : _fields) {
      if (writer.RawIsSerialize()) Write(writer, type, _object.Get(name));
    }
  }

  // Absent fields are set to their zero and not skipped, so nothing the object held before
  // survives. A list field that was nil or empty is not written and comes back as an empty table.
  void Deserialize(BinaryReader& reader) override {
    for (const auto& [name, type] : _fields) {
      _object.Set(name, reader.RawIsSerialize() ? Read(reader, type) : Zero(type));
    }
  }

 private:
  // Nil is tested first, so Items and AllEntries are not asked of it. A nested record is absent
  // only when nil, even if all its own fields are zero.
  static bool IsAbsent(const FieldType& type, const Value& value) {
    if (const Plain* plain = FindPlain(type)) return plain->isAbsent(value);
    return value.IsNil() || (type.IsList() && value.Items().empty()) || (type.IsMap() && value.AllEntries().empty());
  }

  // Lists and maps have type arguments and become an empty table. A class has none and becomes
  // nil.
  static Value Zero(const FieldType& type) {
    if (const Plain* plain = FindPlain(type)) return plain->zero();
    return type.arguments.empty() ? Value() : Value(Table());
  }

  // A list is its length and then its items; a map of two entries is the length 2, then key, item,
  // key, item. Read must mirror this exactly.
  void Write(BinaryWriter& writer, const FieldType& type, const Value& value) const {
    if (const Plain* plain = FindPlain(type)) {
      plain->write(writer, value);
    } else if (type.IsList()) {
      const Values items = value.Items();
      writer.RawWriteLength(items.size());
      for (const Value& item : items) Write(writer, type.arguments[0], item);
    } else if (type.IsMap()) {
      const Entries entries = value.AllEntries();
      writer.RawWriteLength(entries.size());
      for (const auto& [key, item] : entries) {
        Write(writer, type.arguments[0], key);
        Write(writer, type.arguments[1], item);
      }
    } else {
      // An object of another class is refused here, since its bytes would be read back with the
      // wrong fields. Nil passes and is written as a null record, which matters for nil items
      // inside a list.
      if (!value.IsNil() && !Fits(value, ClassOf(type).Name())) value.Refuse(type.name);
      writer.RawWriteStruct(RecordAt(value, _depth + 1).get());
    }
  }

  Value Read(BinaryReader& reader, const FieldType& type) const {
    if (const Plain* plain = FindPlain(type)) return plain->read(reader);
    if (type.arguments.empty()) {
      // The object is made before it is known whether the bytes hold one. It is dropped and nil
      // returned if they hold a null record. The temporary wrapper fills the same object that
      // record refers to.
      const Value record = ClassOf(type).New();
      return reader.RawReadStruct(*RecordAt(record, _depth + 1)) ? record : Value();
    }
    Table table;
    // For a map each turn reads two values, so the count is of entries, not of values.
    for (std::size_t left = reader.RawReadCount(); left > 0; --left) {
      Value first = Read(reader, type.arguments[0]);
      if (type.IsList()) {
        table.items.push_back(std::move(first));
      } else {
        // The key was read in a statement of its own above. Reading both inside this call would
        // leave their order to the compiler.
        table.entries.emplace_back(std::move(first), Read(reader, type.arguments[1]));
      }
    }
    return Value(std::move(table));
  }

  // Looks the name up in the domain of the wrapped object, and throws when neither a script class
  // nor a host type has it.
  Type ClassOf(const FieldType& type) const {
    const Type named = type.AsClass(_object.GetDomain());
    if (!named.script && !named.host) throw ArgumentError("there is no record " + type.name);
    return named;
  }

  Value _object;
  int _depth;
  std::vector<std::pair<std::string, FieldType>> _fields;
};

// Script objects get a wrapper; anything else must already be a host record. The depth is used
// only by the wrapper.
std::shared_ptr<ISerializable> RecordAt(const Value& value, int depth) {
  if (value.InstanceOf()) return std::make_shared<ScriptRecord>(value, depth);
  return FromValue<std::shared_ptr<ISerializable>>(value);
}

}  // namespace

std::shared_ptr<ISerializable> RecordOf(const Value& value) { return RecordAt(value, 0); }

// The cast gives null for a compiled record and for a null pointer, and both go through ToValue.
Value ValueOf(const std::shared_ptr<ISerializable>& record) {
  const auto* interpreted = dynamic_cast<const ScriptRecord*>(record.get());
  return interpreted ? interpreted->Object() : ToValue(record);
}

Value Unmarshal(Type type, engine::ByteView bytes) {
  const Value record = type.New();
  return BinaryReader(bytes, Serializer::ByteOrder::LittleEndian).RawReadStruct(*RecordOf(record)) ? record : Value();
}

}  // namespace ScriptBridge
