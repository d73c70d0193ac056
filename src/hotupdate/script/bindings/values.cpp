/*
 * Gives scripts the value types they calculate with, such as vectors, rotations, rectangles,
 * colors and byte buffers, plus global functions that accept a value of any kind. BindValues is
 * the way in: it binds the geometry first, then bytes, callable host functions, the globals and
 * the JSON functions. Operators are offered under Lua's metamethod names, so script expressions
 * such as a + b reach the C++ operators. The vector types share one template, which returns its
 * binding so that each type can add its own constructor and further components.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/tween/tween.h"
#include "hotupdate/script/bindings/binding.h"
#include "hotupdate/script/bindings/bindings.h"
#include "hotupdate/script/bindings/json_objects.h"

// The small types that scripts compute with, and the functions that concern any value.
namespace ScriptBridge {
namespace {

using engine::Bytes;
using engine::Color;
using engine::Quat;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// A number that may be left out.
using Part = std::optional<float>;

// A number stands for a vector with that number in every place.
template <class Vector>
Vector Spread(const Value& value) {
  // With Vec2, the number 2 becomes (2, 2), so (3, 4) * 2 gives (6, 8) and 12 / (3, 4) gives (4,
  // 3). Any host object takes the first branch, so one that is not a vector is left to FromValue
  // to deal with.
  return value.IfHostObject() ? FromValue<Vector>(value) : Vector(FromValue<float>(value));
}

// Binds what the float vectors of two, three and four places have in common. Only x and y are
// named here, since z and w do not exist on all of them; the caller chains those onto the returned
// binding.
template <class Vector>
Binding BindVector(HostApi& api, std::string_view name) {
  // Lua hands the metamethod of a unary operator a second, dummy operand, which is why __unm takes
  // two parameters and ignores one. __mul and __div work place by place and take raw values so
  // that a number may stand on either side; Dot is the scalar product. ToString walks from x over
  // length() floats, relying on the components lying next to each other, and turns (1.5, 2.5) into
  // that same text.
  return Class<Vector>(api, name)
      .Field("x", &Vector::x)
      .Field("y", &Vector::y)
      .Function("__add", [](Vector a, Vector b) { return a + b; })
      .Function("__sub", [](Vector a, Vector b) { return a - b; })
      .Function("__unm", [](Vector a, Vector) { return -a; })
      .Function("__mul", [](const Value& a, const Value& b) { return Spread<Vector>(a) * Spread<Vector>(b); })
      .Function("__div", [](const Value& a, const Value& b) { return Spread<Vector>(a) / Spread<Vector>(b); })
      .Function("Equals", [](Vector a, Vector b) { return a == b; })
      .Function("Length", [](Vector v) { return glm::length(v); })
      .Function("Distance", [](Vector a, Vector b) { return glm::distance(a, b); })
      .Function("Dot", [](Vector a, Vector b) { return glm::dot(a, b); })
      .Function("Normalized", &engine::Normalized<Vector>)
      .Function("Lerp", &engine::Lerp<Vector>)
      .Function("ToString",
                [](Vector v) { return fmt::format("({})", fmt::join(&v.x, &v.x + Vector::length(), ", ")); });
}

void BindGeometry(HostApi& api) {
  // Parts left out become 0, so constructing with x = 3 alone gives (3, 0). This differs from
  // arithmetic, where Spread turns a lone 3 into (3, 3).
  BindVector<Vec2>(api, "Vec2")
      .Constructor([](Part x, Part y) { return Vec2(x.value_or(0), y.value_or(0)); })
      .Function("Turned", &engine::Turned)
      .Function("Angle", &engine::AngleOf);
  BindVector<Vec3>(api, "Vec3")
      .Constructor([](Part x, Part y, Part z) { return Vec3(x.value_or(0), y.value_or(0), z.value_or(0)); })
      .Field("z", &Vec3::z)
      .Function("Cross", [](Vec3 a, Vec3 b) { return glm::cross(a, b); });
  // All four numbers are plain floats, so unlike Vec2 and Vec3 there are no defaults for parts
  // left out.
  BindVector<Vec4>(api, "Vec4")
      .Constructor([](float x, float y, float z, float w) { return Vec4(x, y, z, w); })
      .Field("z", &Vec4::z)
      .Field("w", &Vec4::w);
  // The integer vectors do not go through BindVector, so they have no arithmetic, Length or
  // ToString, just their components and an exact comparison.
  Class<glm::ivec2>(api, "Vec2Int")
      .Constructor([](int x, int y) { return glm::ivec2(x, y); })
      .Field("x", &glm::ivec2::x)
      .Field("y", &glm::ivec2::y)
      .Function("Equals", [](glm::ivec2 a, glm::ivec2 b) { return a == b; });
  Class<glm::ivec3>(api, "Vec3Int")
      .Constructor([](int x, int y, int z) { return glm::ivec3(x, y, z); })
      .Field("x", &glm::ivec3::x)
      .Field("y", &glm::ivec3::y)
      .Field("z", &glm::ivec3::z)
      .Function("Equals", [](glm::ivec3 a, glm::ivec3 b) { return a == b; });
  // The constructor takes no arguments and yields the rotation that changes nothing; other
  // rotations come from RotationZ, FromEuler or by combining. __mul accepts two rotations, so
  // turning a vector has its own name, Rotate.
  Class<Quat>(api, "Quat")
      .Constructor([] { return engine::kNoRotation; })
      .Function("RotationZ", &engine::RotationZ)
      .Function("FromEuler", &engine::FromEuler)
      .Function("ToEuler", &engine::ToEuler)
      .Function("Rotate", [](Quat rotation, Vec3 v) { return rotation * v; })
      .Function("Lerp", [](Quat from, Quat to, float share) { return engine::Mix(from, to, share); })
      .Function("__mul", [](Quat a, Quat b) { return a * b; })
      .Function("Equals", [](Quat a, Quat b) { return a == b; });
  Class<Rect>(api, "Rect")
      .Constructor([](Vec2 min, Vec2 max) {
        // The corners are stored as passed, without sorting, so the caller has to give the lower
        // one first.
        return Rect{min, max};
      })
      .Field("min", &Rect::min)
      .Field("max", &Rect::max)
      .Function("Size", &Rect::Size)
      .Function("Center", &Rect::Center)
      .Function("Contains", &Rect::Contains)
      .Function("Overlaps", &Rect::Overlaps);
  Class<Color>(api, "Color")
      .Constructor([](float r, float g, float b, Part a) {
        // Alpha alone may be left out and then counts as 1, so (1, 0, 0) becomes (1, 0, 0, 1). A
        // default of 0 would make such colors fully transparent.
        return Color{r, g, b, a.value_or(1)};
      })
      .Field("r", &Color::r)
      .Field("g", &Color::g)
      .Field("b", &Color::b)
      .Field("a", &Color::a)
      .Function("FromHex", &Color::FromHex)
      .Function("WithAlpha", &Color::WithAlpha)
      .Function("Lerp", [](Color from, Color to, float share) { return engine::Mix(from, to, share); })
      .Function("__mul", [](Color a, Color b) { return a * b; })
      .Function("Equals", [](Color a, Color b) { return a == b; });
}

// Offsets count from 0, as everywhere on the host's side.
void CopyInto(Bytes& target, std::size_t offset, Bytes source) {
  // The offset is tested first because the sizes are unsigned and the subtraction would wrap
  // around if offset were larger. With a target of 8 bytes and an offset of 6, a source of 2 fits
  // and one of 3 throws; an offset of 8 is accepted for an empty source. Nothing has been written
  // when this throws, and the target never grows.
  if (offset > target.size() || source.size() > target.size() - offset) throw ArgumentError("the bytes do not fit");
  std::ranges::copy(source, target.begin() + static_cast<std::ptrdiff_t>(offset));
}

// A behaviour is alive as long as its component is.
bool IsAlive(const Value& value) {
  // A value with a host side is judged by that side, even when it is a script object; the value's
  // own IsAlive counts only when there is none.
  const std::optional<HostObject> host = value.HostSide();
  return host ? host->IsAlive() : value.IsAlive();
}

// The class of an interpreted object; for anything else, the name of its type.
Value TypeOf(const Value& value) {
  // The result differs in kind: a Type for an instance of a script class, otherwise a value made
  // from the type's name. A caller that compares results has to expect both.
  return value.InstanceOf() ? ToValue(Type{.script = value.InstanceOf()}) : Value(value.TypeName());
}

}  // namespace

void BindValues(HostApi& api) {
  BindGeometry(api);
  // Get and Set treat a bad index differently. In a buffer of 4 bytes, Get at 4 returns an empty
  // Value, while Set at 4 throws, because it passes a source of one byte to CopyInto and no room
  // is left.
  Class<Bytes>(api, "Bytes")
      .Constructor([](const Value& from) {
        // A number is taken as the length of a new buffer, and anything else is converted to bytes
        // as it is. The test has to come first, since a number would otherwise be treated as
        // content.
        return Fits(from, "long") ? Bytes(FromValue<std::uint32_t>(from)) : FromValue<Bytes>(from);
      })
      .Function("Get",
                [](engine::ByteView bytes, std::size_t at) { return at < bytes.size() ? Value(bytes[at]) : Value(); })
      .Function("Set", [](Bytes& bytes, std::size_t offset, std::uint8_t byte) { CopyInto(bytes, offset, {byte}); })
      .Function("Write", &CopyInto)
      .Function("Text", [](engine::ByteView bytes) { return std::string(engine::AsText(bytes)); })
      .Function("__len", [](engine::ByteView bytes, const Value&) { return bytes.size(); })
      .Function("Equals", [](engine::ByteView a, engine::ByteView b) { return std::ranges::equal(a, b); });
  // Lets a script call a host function held as a value. Lua passes the called object as the first
  // argument, so f(1, 2) arrives as f, 1, 2 and the function receives 1, 2. The at(0) throws on an
  // empty list instead of reading past its end.
  Class<NativeFunction>(api, "HostFunction").Variadic("__call", [](const Values& arguments) {
    return Unwrap<const NativeFunction>(arguments.at(0))({arguments.begin() + 1, arguments.end()});
  });
  // These are registered under kGlobals and not under a class, since they take values of any type.
  // IsA goes by the name of the type it is given, using the same Fits test that the Bytes
  // constructor applies to numbers.
  Binding(api, HostApi::kGlobals)
      .Function("IsAlive", &IsAlive)
      .Function("IsA", [](const Value& value, Type type) { return Fits(value, type.Name()); })
      .Function("TypeOf", &TypeOf);
  Binding(api, "JsonMapper").Function("ToJson", &JsonTextOf).Function("ToObject", &HostObjectFromJson);
}

}  // namespace ScriptBridge
