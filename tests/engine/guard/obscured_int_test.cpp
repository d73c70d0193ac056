/*
 * Damages an obscured integer one byte at a time and checks that reading it raises one alarm,
 * while plain arithmetic raises none.
 */
#include "engine/guard/obscured_int.h"

#include <array>
#include <bit>
#include <limits>

#include "engine/core/service.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using ObscuredIntTest = test::EngineTest;

TEST_F(ObscuredIntTest, NoticesEveryChangedByteAndNothingElse) {
  int alarms = 0;
  Service<TamperAlarm>().onTampering.Connect(Forever(), [&] { ++alarms; });

  ObscuredInt64 gold = std::numeric_limits<std::int64_t>::min();
  gold += 5;
  EXPECT_EQ(gold, std::numeric_limits<std::int64_t>::min() + 5);
  EXPECT_EQ(alarms, 0);

  for (std::size_t i = 0; i < sizeof gold; ++i) {
    // The damage goes into a copy, so gold stays whole and every round tests a single byte.
    auto memory = std::bit_cast<std::array<std::uint8_t, sizeof gold>>(gold);
    memory[i] ^= 0x80;
    static_cast<void>(std::int64_t{std::bit_cast<ObscuredInt64>(memory)});
    EXPECT_EQ(std::exchange(alarms, 0), 1) << "byte " << i;
  }
}

}  // namespace
}  // namespace engine
