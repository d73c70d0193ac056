#include "platform/storage/sqlite_settings.h"

#include <cerrno>
#include <functional>

#include <fmt/core.h>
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

  // The place in the file of the first copy of the text on the page at the root of that table or index.
  std::size_t Find(std::string_view text, std::string_view tree) const {
    const Database database = Behind();
    const auto page = std::stoul(*database.Run("SELECT rootpage FROM sqlite_master WHERE name = ?", {tree}));
    const auto pageBytes = std::stoul(*database.Run("PRAGMA page_size"));
    return folder.Read("settings.db").find(text, (page - 1) * pageBytes);
  }

  // Changes one byte of the file while the game is away, and gives the file as it is now.
  std::string Spoil(std::size_t place, const std::function<char(char)>& change) {
    settings.reset();
    std::string file = folder.Read("settings.db");
    file.at(place) = change(file.at(place));
    folder.Write("settings.db", file);
    return file;
  }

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

TEST_F(SqliteSettingsTest, ADamagedIndexIsRebuiltFromItsTable) {
  settings->Protected().SetText("playerGameData", "the save");
  Spoil(Find("playerGameData", "sqlite_autoindex_protected_1"), [](char byte) { return byte ^ 1; });
  Restart();
  EXPECT_FALSE(settings->WasSetAside());
  EXPECT_EQ(settings->Protected().GetText("playerGameData"), "the save");
  EXPECT_EQ(log.Count("have been rebuilt"), 1);
}

TEST_F(SqliteSettingsTest, AFileThatThisProgramCannotUseIsSetAside) {
  constexpr std::size_t kReadVersion = 19;
  constexpr std::size_t kSchemaFormat = 47;
  struct Damage {
    const char* name;
    std::function<std::size_t()> place;
    char flip;
  };
  const Damage kDamages[] = {
      {"read version", [] { return kReadVersion; }, 4},
      {"schema format", [] { return kSchemaFormat; }, 1},
      // The key "golf" becomes a second "gold" in the table, and its index cannot be made again.
      {"two keys alike", [this] { return Find("golf", "protected") + 3; }, 2},
  };
  for (int number = 1; const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    settings.reset();
    std::filesystem::remove(folder.Path() / "settings.db");
    Restart();
    for (engine::SettingsStore* store : {&settings->Plain(), &settings->Protected()}) {
      store->SetText("gold", "7");
      store->SetText("golf", "8");
    }
    const std::string damaged = Spoil(damage.place(), [&](char byte) { return byte ^ damage.flip; });
    Restart();
    EXPECT_TRUE(settings->WasSetAside());
    EXPECT_EQ(settings->Protected().GetText("gold"), std::nullopt);
    settings->Protected().SetText("gold", "9");
    EXPECT_EQ(folder.Read(fmt::format("settings.db.damaged-{}", number++)), damaged);
  }
  EXPECT_EQ(log.Count("was set aside"), std::ssize(kDamages));
}

TEST_F(SqliteSettingsTest, ADatabaseThatRefusesWritesGoesOnInACopy) {
  constexpr std::size_t kWriteVersion = 18;
  settings->Protected().SetText("gold", "7");
  const std::string refusing = Spoil(kWriteVersion, [](char) { return 3; });
  Restart();
  EXPECT_FALSE(settings->IsReadOnly());
  EXPECT_FALSE(settings->WasSetAside());
  EXPECT_EQ(settings->Protected().GetText("gold"), "7");
  settings->Protected().SetText("gold", "8");
  Restart();
  EXPECT_EQ(settings->Protected().GetText("gold"), "8");
  EXPECT_EQ(folder.Read("settings.db.damaged-1"), refusing);

  // With no room for the copy, the file is kept as it is, and says that it cannot be written.
  Spoil(kWriteVersion, [](char) { return 3; });
  std::filesystem::create_directories(folder.Path() / "settings.db.copy" / "in the way");
  Restart();
  EXPECT_TRUE(settings->IsReadOnly());
  EXPECT_EQ(settings->Protected().GetText("gold"), "8");
  EXPECT_THROW(settings->Protected().SetText("gold", "9"), engine::SettingsError);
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

TEST_F(SqliteSettingsTest, WithNoRandomSourceAtAllAKeyOrASealFailsClearlyAndChangesNothing) {
  settings->Protected().SetText("gold", "7");
  settings.reset();
  const SystemEntropy none(
      [](std::span<std::byte>) -> ssize_t {
        errno = ENOSYS;
        return -1;
      },
      folder.Path() / "no device");
  settings.emplace(folder.Path(), none);
  EXPECT_THAT([&] { settings->Protected().SetText("gold", "8"); },
              ThrowsMessage<engine::SettingsError>(HasSubstr("no random bytes")));
  EXPECT_EQ(settings->Protected().GetText("gold"), "7");

  const test::TempFolder firstStart;
  EXPECT_THAT([&] { SqliteSettings first(firstStart.Path(), none); },
              ThrowsMessage<engine::SettingsError>(testing::StrEq("no random bytes for a key")));
  EXPECT_FALSE(exists(firstStart.Path() / "settings.key"));
  EXPECT_EQ(log.Count("no random numbers"), 2);
}

TEST_F(SqliteSettingsTest, RefusesASecondGameAndAFolderThatCannotBeMade) {
  EXPECT_THAT([&] { SqliteSettings second(folder.Path()); },
              ThrowsMessage<engine::SettingsError>(HasSubstr("another game is already running")));
  EXPECT_THROW(SqliteSettings(folder.Path() / "settings.key" / "saves"), engine::SettingsError);
}

}  // namespace
}  // namespace platform
