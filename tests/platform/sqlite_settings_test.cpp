#include "platform/storage/sqlite_settings.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class SqliteSettingsTest : public testing::Test {
 protected:
  void Restart() {
    settings.reset();
    settings.emplace(folder.Path());
  }

  Database Behind() const { return Database(folder.Path() / "settings.db"); }

  test::LogCapture log;
  test::TempFolder folder;
  std::optional<SqliteSettings> settings{folder.Path()};
};

TEST_F(SqliteSettingsTest, KeepsBothStoresApartAndAcrossRestarts) {
  const std::string odd = "金币\0'; DROP TABLE plain; --\xff"s;
  settings->Plain().SetText("key", "first");
  settings->Plain().SetText("key", odd);
  settings->Plain().SetText(odd, {});
  settings->Protected().SetText("key", "a well-kept secret");
  settings->Protected().SetText("empty", "");
  settings->Protected().SetText("gone", "x");
  settings->Protected().DeleteKey("gone");
  settings->Protected().DeleteKey("never there");
  Restart();

  EXPECT_EQ(settings->Plain().GetText("key"), odd);
  EXPECT_EQ(settings->Plain().GetText(odd), "");
  EXPECT_EQ(settings->Protected().GetText("key"), "a well-kept secret");
  EXPECT_EQ(settings->Protected().GetText("empty"), "");
  EXPECT_EQ(settings->Protected().GetText("gone"), std::nullopt);
  EXPECT_THAT(folder.Read("settings.db"), Not(HasSubstr("well-kept")));
  using std::filesystem::perms;
  EXPECT_EQ(status(folder.Path() / "settings.key").permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(SqliteSettingsTest, AChangedValueIsDamagedAndCanBeSetAsideUnchanged) {
  engine::SettingsStore& store = settings->Protected();
  store.SetText("other", "1000000");
  int number = 0;
  for (const char* change : {"''", "substr(value, 1, 20)", "CAST(value || 'x' AS BLOB)", "zeroblob(length(value))",
                             "(SELECT value FROM protected WHERE key = 'other')"}) {
    SCOPED_TRACE(change);
    store.SetText("gold", "7");
    Behind().Run("UPDATE protected SET value = "s + change + " WHERE key = 'gold'");
    const auto damaged = Behind().Run("SELECT value FROM protected WHERE key = 'gold'");
    EXPECT_TRUE(store.HasKey("gold"));
    EXPECT_THROW(store.GetText("gold"), engine::DamagedSetting);

    const std::string aside = store.SetAside("gold");
    EXPECT_EQ(aside, "gold.set-aside-" + std::to_string(++number));
    EXPECT_EQ(Behind().Run("SELECT value FROM protected WHERE key = ?", {aside}), damaged);
    EXPECT_FALSE(store.HasKey("gold"));
  }
  EXPECT_EQ(store.GetText(store.SetAside("other")), "1000000");
}

TEST_F(SqliteSettingsTest, DamagedFilesAreSetAside) {
  settings->Protected().SetText("gold", "7");
  folder.Write("settings.key", "short");
  Restart();
  EXPECT_THROW(settings->Protected().GetText("gold"), engine::DamagedSetting);
  EXPECT_EQ(folder.Read("settings.key.damaged-1"), "short");

  folder.Write("settings.db", "this is no database at all");
  Restart();
  settings->Protected().SetText("gold", "8");
  EXPECT_EQ(folder.Read("settings.db.damaged-1"), "this is no database at all");
  EXPECT_EQ(log.Count("was set aside"), 2);
}

TEST_F(SqliteSettingsTest, AFailedWriteLeavesTheOldValue) {
  settings->Protected().SetText("gold", "7");
  {
    const Database blocker = Behind();
    blocker.Run("BEGIN EXCLUSIVE");
    EXPECT_THROW(settings->Protected().SetText("gold", "8"), engine::SettingsError);
  }
  EXPECT_EQ(settings->Protected().GetText("gold"), "7");
  EXPECT_NO_THROW(settings->Protected().SetText("gold", "9"));
}

TEST_F(SqliteSettingsTest, RefusesASecondGameAndAFolderThatCannotBeMade) {
  EXPECT_THAT([&] { SqliteSettings second(folder.Path()); },
              ThrowsMessage<engine::SettingsError>(HasSubstr("another game is already running")));
  EXPECT_THROW(SqliteSettings(folder.Path() / "settings.key" / "saves"), engine::SettingsError);
}

}  // namespace
}  // namespace platform
