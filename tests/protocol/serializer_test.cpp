/*
 * Pins the binary record format down byte by byte, then checks that damaged input ends in a
 * FormatError. Single values go through BinaryWriter and back through BinaryReader, while whole
 * records go through Marshal, Unmarshal and CloneObject. The small record templates build shapes
 * that the message catalogue may lack, and Sample fills any catalogue type with present values, so
 * that the last tests can run over every message without naming its fields.
 */
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "protocol/messages/catalogue.h"
#include "protocol/serializer/proto.h"
#include "support/damage.h"

namespace Serializer {
namespace {

using Proto::CloneObject;
using Proto::Marshal;
using Proto::Unmarshal;
using testing::ElementsAre;
using testing::Pair;

template <class A>
struct One : Record<One<A>> {
  A a{};
  TALVIK_FIELDS(a);
};

template <class A, class B>
struct Two : Record<Two<A, B>> {
  A a{};
  B b{};
  TALVIK_FIELDS(a, b);
};

// The defaults of a and b are not zero, so a test can tell a constructor's value from one that was
// read or left absent.
struct Three : Record<Three> {
  std::int32_t a = 2;
  Text b = "ab";
  std::int64_t c = 0;
  TALVIK_FIELDS(a, b, c);
};

// Holds its own type, so the bytes alone decide how deep a reader has to go.
struct Chain : Record<Chain> {
  Struct<Chain> next;
  TALVIK_FIELDS(next);
};

std::string Hex(const Bytes& bytes) { return fmt::format("{:02X}", fmt::join(bytes, " ")); }

// Returns the hex of one encoded value, after checking that the same bytes read back as that value
// in the same byte order.
template <class T>
std::string Raw(const T& value, ByteOrder order = ByteOrder::LittleEndian) {
  BinaryWriter writer(order);
  writer.RawWrite(value);
  const Bytes bytes = writer.ToBytes();
  EXPECT_EQ(BinaryReader(bytes, order).RawRead<T>(), value);
  return Hex(bytes);
}

// A value that is present all the way down, and differs from the one before.
template <class T>
T Sample(int& counter) {
  if constexpr (NumberKind<T>) {
    // Gives 2 for the first number and stays within 1 to 200. Zero must not occur, because a zero
    // field is left out of the encoding and would go untested.
    return static_cast<T>(++counter % 200 + 1);
  } else if constexpr (StructKind<T>) {
    // Fills the fields in declaration order and recurses into nested records, so a type that
    // contains itself, such as Chain, would not end here.
    auto record = std::make_shared<typename T::element_type>();
    record->VisitFields([&]<class Field>(std::string_view, Field& field) { field = Sample<Field>(counter); });
    return record;
  } else if constexpr (ListKind<T>) {
    return {Sample<typename T::value_type>(counter), Sample<typename T::value_type>(counter)};
  } else if constexpr (MapKind<T>) {
    return {{Sample<typename T::key_type>(counter), Sample<typename T::mapped_type>(counter)}};
  } else {
    return fmt::format("文{}", ++counter);
  }
}

// The counter starts at 0 on each call, so a type gives the same bytes in every run.
template <class T>
Bytes SampleBytes() {
  int counter = 0;
  return Marshal(*Sample<Struct<T>>(counter));
}

TEST(Serializer, EncodesValues) {
  EXPECT_EQ(Raw(true), "01");
  EXPECT_EQ(Raw(std::int16_t{-2}), "FE FF");
  EXPECT_EQ(Raw(0x01020304u), "04 03 02 01");
  EXPECT_EQ(Raw(0x01020304u, ByteOrder::BigEndian), "01 02 03 04");
  EXPECT_EQ(Raw(1.5f), "00 00 C0 3F");
  EXPECT_EQ(Raw(1.5), "00 00 00 00 00 00 F8 3F");
  EXPECT_EQ(Raw(ServiceData::ItemType::CostItem), "03 00 00 00");
  // The count in front of a text is in bytes: two characters of three bytes each give 06.
  EXPECT_EQ(Raw(std::string("金币")), "06 E9 87 91 E5 B8 81");
  EXPECT_EQ(Raw(List<bool>{true, false}), "02 01 00");
  // Entries are written in insertion order, so key 9 stays ahead of key 1.
  EXPECT_EQ(Raw(Map<std::uint8_t, std::string>{{9, ""}, {1, "a"}}), "02 09 00 01 01 61");
  EXPECT_TRUE(BinaryReader(Bytes{2}, ByteOrder::LittleEndian).RawRead<bool>());
}

TEST(Serializer, VarintsStopAfterEightBytes) {
  // Eight bytes of seven bits each hold 56 bits, so this is the first value that no longer fits.
  constexpr std::uint64_t kLimit = std::uint64_t{1} << 56;
  const std::pair<std::uint64_t, std::string> cases[] = {{0, "00"},
                                                         {127, "7F"},
                                                         {128, "80 01"},
                                                         {300, "AC 02"},
                                                         {kLimit - 1, "FF FF FF FF FF FF FF 7F"},
                                                         {kLimit, "80 80 80 80 80 80 80 80"}};
  for (const auto& [value, hex] : cases) {
    BinaryWriter writer(ByteOrder::LittleEndian);
    writer.RawWriteLength(value);
    // The marker shows that the reader stops after the eighth byte even when that byte still has
    // its continuation bit set, as it does for kLimit.
    writer.PutUint8(0x55);
    const Bytes bytes = writer.ToBytes();
    EXPECT_EQ(Hex(bytes), hex + " 55");
    BinaryReader reader(bytes, ByteOrder::LittleEndian);
    EXPECT_EQ(reader.RawReadLength(), value % kLimit);
    EXPECT_EQ(reader.GetUint8(), 0x55);
  }
}

TEST(Serializer, EncodesRecords) {
  EXPECT_EQ(Hex(Marshal(nullptr)), "00");
  EXPECT_EQ(Unmarshal<Three>(Bytes{0}), nullptr);
  // In the mask 07, bit 0 says that the record exists and the next two bits stand for a and b; c
  // is zero and so absent. The length 8 is one more than the 7 bytes of the fields.
  EXPECT_EQ(Hex(Marshal(Three())), "07 08 00 00 00 02 00 00 00 02 61 62");

  One<Map<std::int32_t, Struct<One<std::int32_t>>>> outer;
  outer.a[5] = std::make_shared<One<std::int32_t>>();
  outer.a[5]->a = 3;
  // The outer length 0F is 1 + 14: a count byte, a key of four bytes, and a nested record of nine
  // with its own header.
  EXPECT_EQ(Hex(Marshal(outer)), "03 0F 00 00 00 01 05 00 00 00 03 05 00 00 00 03 00 00 00");

  ServiceData::ReqCheckFromTodayCount request;
  request.Sec = 1700000000;
  EXPECT_EQ(Hex(Marshal(request)), "03 09 00 00 00 00 F1 53 65 00 00 00 00");
  EXPECT_EQ(Hex(Marshal(ServiceData::ReqServerTimeNow())), "01 01 00 00 00");

  ServiceData::RoleData role;
  EXPECT_EQ(Hex(Marshal(role)), "01 01 00 00 00");
  role.FastBattleTime = 1;
  // A late field stretches the mask to eight bytes, yet the length is still 1 + 4, so the size of
  // the mask does not enter into it.
  EXPECT_EQ(Hex(Marshal(role)), "81 80 80 80 80 80 80 02 05 00 00 00 01 00 00 00");
}

TEST(Serializer, FoldsWhatPresenceCannotTell) {
  Two<Text, Text> texts;
  // Of the two texts, the one set to empty comes back null and the untouched one comes back empty.
  texts.a = "";
  EXPECT_EQ(CloneObject(&texts)->a, std::nullopt);
  EXPECT_EQ(CloneObject(&texts)->b, "");

  Two<float, float> floats;
  // Negative zero equals zero, so it is left out and returns as plain zero. NaN equals nothing, so
  // it is written.
  floats.a = -0.0f;
  floats.b = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(std::signbit(CloneObject(&floats)->a));
  EXPECT_TRUE(std::isnan(CloneObject(&floats)->b));
}

TEST(Serializer, RecordsMayGrowAtTheirEnd) {
  Two<Struct<Three>, std::int32_t> newer;
  newer.a = std::make_shared<Three>();
  // Puts data behind the part that the older layout knows. Its reader must use the nested length
  // to step over b and c, or the outer 7 would be read from the wrong place.
  newer.a->c = 9;
  newer.b = 7;
  const auto older = Unmarshal<Two<Struct<One<std::int32_t>>, std::int32_t>>(Marshal(newer));
  EXPECT_EQ(older->a->a, 2);
  EXPECT_EQ(older->b, 7);

  const auto again = Unmarshal<decltype(newer)>(Marshal(*older));
  EXPECT_EQ(again->a->b, std::nullopt) << "an absent field replaces what the constructor set";
  EXPECT_EQ(again->b, 7);
}

TEST(Serializer, RepeatedKeyKeepsItsPlaceAndTheLastValue) {
  // Three entries: x is 1, y is 5, then x again with 2.
  const Bytes bytes = {3, 1, 'x', 1, 1, 'y', 5, 1, 'x', 2};
  EXPECT_THAT((BinaryReader(bytes, ByteOrder::LittleEndian).RawRead<Map<std::string, std::uint8_t>>()),
              ElementsAre(Pair("x", 2), Pair("y", 5)));
}

TEST(Serializer, CursorStaysInsideTheBytes) {
  const Bytes bytes = {1, 2, 3};
  BinaryReader reader(bytes, ByteOrder::LittleEndian);
  // Reads ahead on a copy, so the cursor of reader itself stays at the first byte.
  EXPECT_EQ(reader.Backup().GetUint16(), 0x0201);
  Bytes target(4);
  EXPECT_THROW(reader.GetArray(target, 4), FormatError);
  // Here the bytes would suffice, but the target has room for one. Neither refusal moves the
  // cursor, as the next read shows.
  EXPECT_THROW(reader.GetArray(std::span(target).first(1), 2), FormatError);
  reader.GetArray(target, 2);
  EXPECT_THAT(target, ElementsAre(1, 2, 0, 0));
  // Moves from 2 to -1 without complaint; the check comes with the read. The failed read leaves
  // the cursor at -1, so skipping 3 lands on the last byte.
  reader.SkipByte(-3);
  EXPECT_THROW(reader.GetUint8(), FormatError);
  reader.SkipByte(3);
  EXPECT_EQ(reader.GetUint8(), 3);
}

TEST(Serializer, RefusesHostileRecords) {
  // The length 9 is consistent with the eight bytes of the count, so the count itself, 2^56 - 1,
  // has to be refused before room is made for it.
  const Bytes hugeCount = {3, 9, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
  EXPECT_THROW(Unmarshal<One<List<std::int64_t>>>(hugeCount), FormatError);
  EXPECT_THROW(Unmarshal<One<Text>>(hugeCount), FormatError);

  // One entry whose key is the single byte 0, a null record.
  const Bytes nullKey = {3, 4, 0, 0, 0, 1, 0, 1};
  EXPECT_THROW((Unmarshal<One<Map<Struct<Three>, bool>>>(nullKey)), FormatError);

  Bytes bottomless;
  // Every five bytes open another nested record. The reader must give up with an exception before
  // 200,000 levels exhaust the stack.
  for (int i = 0; i < 200'000; ++i) bottomless.insert(bottomless.end(), {3, 1, 0, 0, 0});
  EXPECT_THROW(Unmarshal<Chain>(bottomless), FormatError);

  // Each element claims to end after its text's count, so all of them would read the same 100 bytes.
  Bytes overlapping = {3, 1, 0, 0, 0, 50};
  // Seventy blocks of six bytes leave 100 readable bytes even behind the fiftieth count, so
  // running out of input cannot be what refuses this.
  for (int i = 0; i < 70; ++i) overlapping.insert(overlapping.end(), {3, 2, 0, 0, 0, 100});
  EXPECT_THROW(Unmarshal<One<List<Struct<One<Text>>>>>(overlapping), FormatError);
}

TEST(Messages, EveryRecordSurvivesTheTripButNoCut) {
  ServiceData::ForEachRecordType([]<class T>(const char* name, std::type_identity<T>) {
    SCOPED_TRACE(name);
    const Bytes bytes = SampleBytes<T>();
    // Compares bytes instead of records, so no message type needs an equality operator.
    EXPECT_EQ(Marshal(*Unmarshal<T>(bytes)), bytes);
    for (const Bytes& cut : test::CutOff(bytes)) EXPECT_THROW(Unmarshal<T>(cut), FormatError);
  });
}

TEST(Messages, MutatedBytesGiveARecordOrAFormatError) {
  // Any other exception escapes and fails the test. The count proves that the mutations reached
  // the checks at all.
  int refused = 0;
  for (const Bytes& bytes : test::Mutated(SampleBytes<ServiceData::ResLoginToGame>(), 5000)) {
    try {
      Unmarshal<ServiceData::ResLoginToGame>(bytes);
    } catch (const FormatError&) {
      ++refused;
    }
  }
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace Serializer
