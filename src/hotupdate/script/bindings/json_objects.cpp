#include "hotupdate/script/bindings/json_objects.h"

#include <nlohmann/json.hpp>

#include "hotupdate/script/adaptors/stream.h"
#include "hotupdate/script/bindings/binding.h"
#include "hotupdate/script/bindings/field_type.h"
#include "hotupdate/script/runtime/domain.h"

namespace ScriptBridge {
namespace {

using UtilsExtend::Json;

Json Write(const Value& value, int depth);

std::vector<std::string> FieldNamesOf(const Value& value) {
  if (const HostObject* object = value.IfHostObject()) return object->type->fieldNames;
  std::vector<std::string> names;
  if (const ScriptType* type = value.InstanceOf()) {
    for (const ScriptType::Field& field : type->Fields()) names.push_back(field.name);
  }
  return names;
}

Json WriteTable(const Value& table, int depth) {
  const Values items = table.Items();
  const Entries entries = table.AllEntries();
  const bool isList = !table.InstanceOf() && entries.size() <= items.size();
  Json json = isList ? Json::array() : Json::object();
  if (isList) {
    for (const Value& item : items) json.push_back(Write(item, depth));
  } else {
    for (const auto& [key, item] : entries) json[key.ToString()] = Write(item, depth);
  }
  return json;
}

Json Write(const Value& value, int depth) {
  if (depth > FieldType::kDeepest) throw InvalidCastError("the value is nested too deeply for JSON");
  if (value.IsNil()) return nullptr;
  if (const bool* flag = value.If<bool>()) return *flag;
  if (const std::int64_t* integer = value.If<std::int64_t>()) return *integer;
  if (const double* number = value.If<double>()) return *number;
  if (const std::string* text = value.If<std::string>()) return *text;
  if (const auto* bytes = TryUnwrap<const engine::Bytes>(value)) return *bytes;

  const std::vector<std::string> names = FieldNamesOf(value);
  if (names.empty() && !Fits(value, "Serializer.ISerializable")) return WriteTable(value, depth + 1);
  Json members = Json::object();
  for (const std::string& name : names) members[name] = Write(value.Get(name), depth + 1);
  return members;
}

Value Read(const Json& json, const FieldType& type, int depth);

Value ReadObject(const Json& json, Type type, int depth) {
  if (!json.is_object()) throw InvalidCastError("a JSON object was expected for " + type.Name());
  std::map<std::string, std::string> declared;
  if (type.script) {
    for (const ScriptType::Field& field : type.script->Fields()) declared[field.name] = field.type;
  } else {
    for (const std::string& name : type.host->fieldNames) declared[name] = "object";
  }
  const bool takesAll = type.script && declared.empty();

  Value object = type.New();
  for (const auto& [name, member] : json.items()) {
    if (!takesAll && !declared.contains(name)) continue;
    object.Set(name, Read(member, takesAll ? FieldType() : FieldType::Parse(declared[name]), depth + 1));
  }
  return object;
}

Value Read(const Json& json, const FieldType& type, int depth) {
  if (depth > FieldType::kDeepest) throw InvalidCastError("the JSON is nested too deeply");
  if (json.is_null()) return {};
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number_integer()) return json.get<std::int64_t>();
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  if (type.name == "bytes") return ToValue(json.get<engine::Bytes>());
  if (const Type named = type.AsClass(Domain::Running()); !type.name.empty() && (named.script || named.host)) {
    return ReadObject(json, named, depth);
  }

  const FieldType inner = type.arguments.empty() ? FieldType() : type.arguments.back();
  const bool numericKeys = type.IsMap() && type.arguments.front().name != "string";
  Table table;
  for (const auto& [key, item] : json.items()) {
    Value read = Read(item, inner, depth + 1);
    if (json.is_array()) {
      table.items.push_back(std::move(read));
    } else {
      table.entries.emplace_back(numericKeys ? detail::NumericKey(key) : Value(key), std::move(read));
    }
  }
  return Value(std::move(table));
}

std::string TextOf(const Value& source) {
  if (!source.InstanceOf()) return std::string(engine::AsText(detail::BytesOf(source)));
  constexpr int kChunkBytes = 4096;
  std::string text;
  engine::Bytes chunk(kChunkBytes);
  for (int count; (count = Unwrap<Stream>(source).Read(chunk, 0, kChunkBytes)) > 0;) {
    text += engine::AsText(chunk).substr(0, static_cast<std::size_t>(count));
  }
  return text;
}

}  // namespace

Json JsonOf(const Value& value) { return Write(value, 0); }

std::string JsonTextOf(const Value& value) { return UtilsExtend::ToJson(JsonOf(value)); }

Value HostObjectFromJson(std::optional<Type> type, const Value& source) {
  if (type && type->script) throw NotSupportedError(type->Name() + " is no type of the host");
  return ObjectFromJson(type, source);
}

Value ObjectFromJson(std::optional<Type> type, const Value& source) {
  return Read(UtilsExtend::ParseJson(TextOf(source)), {.name = type ? type->Name() : ""}, 0);
}

void RegisterJsonRedirection(Domain& domain) {
  domain.RegisterRedirection("JsonMapper", "ToObject", Bind(&ObjectFromJson));
}

}  // namespace ScriptBridge
