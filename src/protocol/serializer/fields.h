#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Names the fields of a record or a table row, once and in order, for everything that treats them all alike: the
// binary format, the table dump, the script bindings. It gives the type `kFieldNames` and `VisitFields(visit)`, which
// calls `visit(name, field)` for each.
#define TALVIK_FIELDS(...)                                                                                            \
  static constexpr auto kFieldNames = ::Serializer::SplitNames<::Serializer::CountNames(#__VA_ARGS__)>(#__VA_ARGS__); \
  template <class Visitor>                                                                                            \
  void VisitFields(Visitor&& visit) {                                                                                 \
    ::Serializer::VisitNamed(visit, kFieldNames __VA_OPT__(, ) __VA_ARGS__);                                          \
  }                                                                                                                   \
  template <class Visitor>                                                                                            \
  void VisitFields(Visitor&& visit) const {                                                                           \
    ::Serializer::VisitNamed(visit, kFieldNames __VA_OPT__(, ) __VA_ARGS__);                                          \
  }                                                                                                                   \
  static_assert(true, "so that the list ends with a semicolon")

// What TALVIK_FIELDS is made of. The preprocessor hands over the list as one text, "Id, Name, Gold".
namespace Serializer {

consteval std::size_t CountNames(std::string_view list) {
  std::size_t count = list.empty() ? 0 : 1;
  for (const char letter : list) count += letter == ',';
  return count;
}

template <std::size_t Count>
consteval std::array<std::string_view, Count> SplitNames(std::string_view list) {
  std::array<std::string_view, Count> names;
  std::size_t start = 0;
  for (std::string_view& name : names) {
    while (list[start] == ' ') ++start;
    std::size_t end = start;
    while (end < list.size() && list[end] != ',') ++end;
    name = list.substr(start, end - start);
    start = end + 1;
  }
  return names;
}

template <class Visitor, class... Fields>
void VisitNamed([[maybe_unused]] Visitor& visit, const std::array<std::string_view, sizeof...(Fields)>& names,
                Fields&... fields) {
  [[maybe_unused]] auto name = names.begin();
  (visit(*name++, fields), ...);
}

}  // namespace Serializer
