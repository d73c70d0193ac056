/*
 * Tests a key-value cache that keeps values as text in SQLite settings, and the switch and line
 * layout of the error log. Most checks write a value in one type and read it back in another,
 * which shows both the stored text and how strictly it is parsed.
 */
#include "foundation/player_cache.h"

#include <gmock/gmock.h>

#include "engine/core/service.h"
#include "foundation/log.h"
#include "platform/storage/sqlite_settings.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace PlayerCache {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

class PlayerCacheTest : public test::EngineTest {
 protected:
  PlayerCacheTest() {
    engine::Provide<engine::Settings>(std::make_unique<platform::SqliteSettings>(folder.Path(), "playerGameData"));
  }

  // T is the type to read, while the argument's own type decides how the value is written. Each
  // call overwrites the same key.
  template <class T>
  static T ReadBack(const auto& value) {
    StoreInSettings("key", value);
    return RestoreFromSettings<T>("key");
  }

  test::TempFolder folder;
};

TEST_F(PlayerCacheTest, StoresValuesAsTextAndReadsWhatDoesNotFitAsZero) {
  EXPECT_EQ(RestoreFromSettings<std::optional<std::string>>("key"), std::nullopt);
  EXPECT_EQ(RestoreFromSettings<int>("key"), 0);
  EXPECT_EQ(ReadBack<std::string>(-5), "-5");
  EXPECT_EQ(ReadBack<std::string>(true), "True");
  EXPECT_EQ(ReadBack<std::int64_t>(-5), -5);
  // Text outside the target's range gives zero and does not wrap: -5 has no unsigned form, and
  // 2^31 is one more than an int can hold.
  EXPECT_EQ(ReadBack<std::uint32_t>(-5), 0u);
  EXPECT_EQ(ReadBack<int>(std::int64_t{1} << 31), 0);
  EXPECT_EQ(ReadBack<int>("12a"), 0);
  EXPECT_EQ(ReadBack<int>(" +12"), 12);
  EXPECT_EQ(ReadBack<float>(0.1f), 0.1f);
  EXPECT_EQ(ReadBack<char32_t>(U'金'), U'金');
  EXPECT_EQ(ReadBack<char32_t>("ab"), U'\0');
  EXPECT_TRUE(ReadBack<bool>("tRUE"));
  EXPECT_FALSE(ReadBack<bool>(1));
  RemoveKey("key");
  EXPECT_FALSE(HasKey("key"));
}

TEST_F(PlayerCacheTest, RefusesOtherTypesAndLeavesTheKey) {
  const auto refused = ThrowsMessage<UnsupportedType>(StartsWith("Not support this type "));
  StoreInSettings("key", "abc");
  EXPECT_THAT([] { StoreInSettings("key", std::vector{1, 2}); }, refused);
  // An empty optional can be read, as for a missing key, but not written.
  EXPECT_THAT([] { StoreInSettings("key", std::optional<std::string>()); }, refused);
  EXPECT_THAT([] { RestoreFromSettings<std::vector<int>>("key"); }, refused);
  EXPECT_EQ(RestoreFromSettings<std::string>("key"), "abc");
}

TEST(LogTest, WritesALineForEachValueUnlessSwitchedOff) {
  test::LogCapture log;
  Log::show = false;
  Log::Errors("hidden");
  // The switch is shared by the whole process, so it must be on again before the lines below can
  // appear.
  Log::show = true;
  Log::Errors("a", 2);
  // Error puts its first value on a line of its own and joins the rest with commas, while Errors
  // gives each value a line.
  Log::Error("b", 3, "c");
  EXPECT_THAT(log.Lines(engine::LogLevel::Error), ElementsAre("a", "2", "b", "3, c"));
}

}  // namespace
}  // namespace PlayerCache
