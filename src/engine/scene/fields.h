#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace engine {

// One value of a template. Each reading throws when the value is not of that kind.
class FieldValue {
 public:
  virtual ~FieldValue() = default;

  virtual bool Bool() const = 0;
  virtual double Number() const = 0;
  virtual std::string Text() const = 0;
  virtual Color ToColor() const = 0;
  virtual int Choice(std::string_view names) const = 0;
  virtual Node& ToNode() const = 0;
  virtual Asset& ToAsset() const = 0;
  virtual std::vector<std::unique_ptr<FieldValue>> Items() const = 0;
  virtual std::vector<std::pair<std::string, std::unique_ptr<FieldValue>>> Members() const = 0;

  // So many numbers; a single number stands for all of them.
  virtual Vec4 Numbers(int count) const = 0;

  // Throws the error that says what was expected instead.
  [[noreturn]] virtual void Refuse(std::string_view expected) const = 0;
};

// For each node and component of a subtree that is being copied, its copy. Anything else is its own counterpart.
struct Counterparts {
  Object* Of(Object* original) const;

  std::vector<std::pair<const Object*, Object*>> pairs;
};

// Values under names that the template chooses, written as a JSON object.
template <class T>
using Named = std::vector<std::pair<std::string, T>>;

// The settings of one component, which its Expose lists once for both reading and copying:
//
//   void Expose(engine::Fields& fields) override {
//     fields("speed", _speed);
//     fields("mode", _mode, "Once Loop PingPong");
//   }
//
// A field is a bool, number, text, vector, colour or enumeration; a Ref to an asset, a node or a component; or a
// std::vector or Named of any of these.
class Fields {
 public:
  explicit Fields(Component& component) { component.Expose(*this); }

  template <class T>
  void operator()(std::string_view name, T& field) {
    static_assert(!std::is_enum_v<T>, "an enumeration needs the names of its values");
    List(name, field, {});
  }

  // The names are those of the values 0, 1, 2 and so on, separated by spaces.
  template <class Enum>
  requires std::is_enum_v<Enum>
  void operator()(std::string_view name, Enum& field, const char* names) { List(name, field, names); }

  // False when there is no such field.
  bool Read(std::string_view name, const FieldValue& value) const {
    for (const Slot& slot : _slots) {
      if (slot.name != name) continue;
      slot.read(slot, value);
      return true;
    }
    return false;
  }

  void CopyFrom(const Fields& original, const Counterparts& counterparts) const {
    for (std::size_t i = 0; i < _slots.size(); ++i) _slots[i].copy(original._slots[i], _slots[i], counterparts);
  }

 private:
  struct Slot {
    std::string_view name;
    std::string_view choices;
    void* field;
    void (*read)(const Slot&, const FieldValue&);
    void (*copy)(const Slot& from, const Slot& to, const Counterparts&);
  };

  template <class T>
  void List(std::string_view name, T& field, std::string_view choices) {
    const auto read = [](const Slot& slot, const FieldValue& value) {
      T& target = *static_cast<T*>(slot.field);
      if constexpr (std::is_enum_v<T>) {
        target = static_cast<T>(value.Choice(slot.choices));
      } else {
        Assign(target, value);
      }
    };
    const auto copy = [](const Slot& from, const Slot& to, const Counterparts& counterparts) {
      Redirect(*static_cast<T*>(to.field) = *static_cast<const T*>(from.field), counterparts);
    };
    _slots.push_back({name, choices, &field, read, copy});
  }

  static void Assign(bool& field, const FieldValue& value) { field = value.Bool(); }
  static void Assign(std::string& field, const FieldValue& value) { field = value.Text(); }
  static void Assign(Color& field, const FieldValue& value) { field = value.ToColor(); }
  static void Assign(Vec2& field, const FieldValue& value) { field = value.Numbers(2); }
  static void Assign(Vec3& field, const FieldValue& value) { field = value.Numbers(3); }
  static void Assign(Vec4& field, const FieldValue& value) { field = value.Numbers(4); }
  template <class T>
  requires std::is_arithmetic_v<T>
  static void Assign(T& field, const FieldValue& value) { field = static_cast<T>(value.Number()); }
  template <class T>
  static void Assign(Ref<T>& field, const FieldValue& value) {
    if constexpr (std::is_same_v<T, Node>) {
      field = value.ToNode();
    } else if constexpr (std::is_base_of_v<Component, T>) {
      field = value.ToNode().template Get<T>();
    } else {
      field = dynamic_cast<T*>(&value.ToAsset());
      if (!field) value.Refuse("an asset of another kind");
    }
  }
  template <class T>
  static void Assign(std::vector<T>& field, const FieldValue& value) {
    field.clear();
    for (const auto& item : value.Items()) Assign(field.emplace_back(), *item);
  }
  template <class T>
  static void Assign(Named<T>& field, const FieldValue& value) {
    field.clear();
    for (const auto& [name, member] : value.Members()) Assign(field.emplace_back(name, T{}).second, *member);
  }

  // Points a copied reference at the copy of its target.
  template <class T>
  static void Redirect(T&, const Counterparts&) {}
  template <class T>
  requires(!std::is_base_of_v<Asset, T>) static void Redirect(Ref<T>& field, const Counterparts& counterparts) {
    field = static_cast<T*>(counterparts.Of(field.get()));
  }
  template <class T>
  static void Redirect(std::vector<T>& field, const Counterparts& counterparts) {
    for (T& item : field) Redirect(item, counterparts);
  }
  template <class T>
  static void Redirect(Named<T>& field, const Counterparts& counterparts) {
    for (auto& [name, member] : field) Redirect(member, counterparts);
  }

  std::vector<Slot> _slots;
};

}  // namespace engine
