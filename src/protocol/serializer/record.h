#pragma once

#include "protocol/serializer/binary_reader.h"
#include "protocol/serializer/binary_writer.h"
#include "protocol/serializer/fields.h"

namespace Serializer {

// Makes a struct a record of the format by its field list, whose order is the order on the wire:
//
//   struct Score : Serializer::Record<Score> {
//     Text Name;
//     std::int64_t Points = 0;
//     TALVIK_FIELDS(Name, Points);
//   };
template <class Derived>
class Record : public ISerializable {
 public:
  void Serialize(BinaryWriter& writer) const final {
    Self().VisitFields([&](std::string_view, const auto& field) { writer.Write(field); });
  }

  void Deserialize(BinaryReader& reader) final {
    Self().VisitFields([&]<class T>(std::string_view, T& field) { field = reader.Read<T>(); });
  }

  void Detect(BinaryWriter& writer) const final {
    static_assert(Derived::kFieldNames.size() <= kMaxFields);
    Self().VisitFields([&](std::string_view, const auto& field) { writer.Detect(IsAbsent(field)); });
  }

 private:
  Derived& Self() { return static_cast<Derived&>(*this); }
  const Derived& Self() const { return static_cast<const Derived&>(*this); }
};

}  // namespace Serializer
