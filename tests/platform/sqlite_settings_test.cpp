#include "platform/storage/sqlite_settings.h"

#include <cerrno>
#include <csignal>
#include <functional>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include "platform/storage/value_cipher.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

constexpr std::string_view kSave = "playerGameData";
constexpr std::size_t kWriteVersion = 18;

// While it lives, no file of this process grows, as on a disk that is full.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &_limit);
    const rlimit none{0, _limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
    _signal = std::signal(SIGXFSZ, SIG_IGN);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_limit);
    std::signal(SIGXFSZ, _signal);
  }

 private:
  rlimit _limit{};
  void (*_signal)(int) = nullptr;
};

// While it lives, this thread obeys the modes of files, as a player does, even where it runs with the rights to pass
// them by; and files are made as a umask of 0222 makes them, with no one allowed to write them.
class NoWriteUmask {
 public:
  NoWriteUmask() : _umask(umask(0222)) {
    syscall(SYS_capget, &_header, _rights);
    __user_cap_data_struct fewer[2] = {_rights[0], _rights[1]};
    fewer[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
    syscall(SYS_capset, &_header, fewer);
  }
  ~NoWriteUmask() {
    syscall(SYS_capset, &_header, _rights);
    umask(_umask);
  }

 private:
  mode_t _umask;
  __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct _rights[2]{};
};

class SqliteSettingsTest : public testing::Test {
 protected:
  // As the game's settings do, these hold the essential value whenever they hold another.
  SqliteSettingsTest() { settings->Protected().SetText(kSave, "the save"); }

  void Restart() {
    settings.reset();
    settings.emplace(folder.Path(), kSave);
  }

  bool Has(std::string_view file) const { return std::filesystem::exists(folder.Path() / file); }

  // The place in the file of the first copy of a text.
  std::size_t Find(std::string_view text) const { return folder.Read("settings.db").find(text); }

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
  std::optional<SqliteSettings> settings{std::in_place, folder.Path(), kSave};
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
      // The index is made again from the table, in which the save has another key.
      {"the save's key", [this] { return Find(kSave, "protected"); }, 1},
      // The file's tables are no longer as this game makes them.
      {"a column renamed", [this] { return Find("CREATE TABLE protected (key") + 26; }, 1},
      {"a column of another type", [this] { return Find("CREATE TABLE plain (key TEXT") + 27; }, 1},
      {"the other column renamed", [this] { return Find("CREATE TABLE plain (key TEXT PRIMARY KEY, value") + 46; }, 1},
  };
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    settings.reset();
    std::filesystem::remove_all(folder.Path());
    Restart();
    for (engine::SettingsStore* store : {&settings->Plain(), &settings->Protected()}) {
      store->SetText("gold", "7");
      store->SetText("golf", "8");
      store->SetText(kSave, "the save");
    }
    const std::string damaged = Spoil(damage.place(), [&](char byte) { return byte ^ damage.flip; });
    Restart();
    EXPECT_TRUE(settings->WasSetAside());
    EXPECT_EQ(settings->Protected().GetText("gold"), std::nullopt);
    settings->Protected().SetText("gold", "9");
    settings->Protected().SetText(kSave, "a new save");
    EXPECT_TRUE(folder.Read("settings.db.damaged-1") == damaged);
    settings->SetAsideIsTold();
    Restart();
    EXPECT_FALSE(settings->WasSetAside());
    EXPECT_EQ(settings->Protected().GetText("gold"), "9");
  }
  EXPECT_EQ(log.Count("was set aside"), std::ssize(kDamages));
}

TEST_F(SqliteSettingsTest, ADatabaseThatRefusesWritesGoesOnInACopy) {
  settings->Protected().SetText("gold", "7");
  const std::string refusing = Spoil(kWriteVersion, [](char) { return 3; });
  // A copy that was begun when the game was ended is made again.
  folder.Write("settings.db.copy", "left by a game that ended during a copy");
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

// The key shows that this folder has kept settings, so a file that holds none of them has lost them.
TEST_F(SqliteSettingsTest, SettingsThatWereKeptAndAreGoneCountAsDamaged) {
  struct Loss {
    const char* name;
    std::optional<std::string> file;  // What is left of the file, if it is there.
  };
  const Loss kLosses[] = {{"cut to nothing", ""}, {"cut to one byte", "S"}, {"removed", std::nullopt}};
  for (const Loss& loss : kLosses) {
    SCOPED_TRACE(loss.name);
    settings.reset();
    std::filesystem::remove_all(folder.Path());
    Restart();
    Restart();
    EXPECT_FALSE(settings->WasSetAside());  // A new folder, and one in which nothing was stored yet.
    settings->Protected().SetText(kSave, "the save");
    settings.reset();
    std::filesystem::remove(folder.Path() / "settings.db");
    if (loss.file) folder.Write("settings.db", *loss.file);
    Restart();
    EXPECT_TRUE(settings->WasSetAside());
    EXPECT_EQ(settings->Protected().GetText(kSave), std::nullopt);
    // An empty file keeps nothing, so only one with something in it is set aside.
    EXPECT_EQ(Has("settings.db.damaged-1"), loss.file && !loss.file->empty());
    if (Has("settings.db.damaged-1")) {
      EXPECT_EQ(folder.Read("settings.db.damaged-1"), *loss.file);
      std::filesystem::remove(folder.Path() / "settings.db.damaged-1");
    }
    settings->Protected().SetText(kSave, "a new save");
    settings->SetAsideIsTold();
    Restart();
    EXPECT_FALSE(settings->WasSetAside());
    EXPECT_EQ(settings->Protected().GetText(kSave), "a new save");
  }
}

// Every release of the game makes the plain table before the key and the protected table, and stores nothing until both
// tables are there. So a key beside an empty plain table alone is a first start that was cut short, which kept nothing,
// while a table is lost where the rest of the file shows that it was there.
TEST_F(SqliteSettingsTest, ATableIsLostOnlyWhereTheRestOfTheFileShowsThatItWasThere) {
  constexpr const char* kMakePlain = "CREATE TABLE plain (key TEXT PRIMARY KEY, value BLOB NOT NULL)";
  constexpr const char* kMakeProtected = "CREATE TABLE protected (key TEXT PRIMARY KEY, value BLOB NOT NULL)";
  constexpr const char* kPlainValue = "INSERT INTO plain VALUES ('Version', CAST('a manifest' AS BLOB))";
  struct Store {
    const char* name;
    std::vector<const char*> made;
    bool isLoss;
  };
  const Store kStores[] = {
      {"an empty plain table alone", {kMakePlain}, false},
      {"both tables, empty", {kMakePlain, kMakeProtected}, false},
      {"both tables, with a plain value", {kMakePlain, kMakeProtected, kPlainValue}, false},
      {"a plain value, and no protected table", {kMakePlain, kPlainValue}, true},
      {"an empty protected table alone", {kMakeProtected}, true},
  };
  const std::string key(ValueCipher::kKeyBytes, 'k');
  for (const Store& store : kStores) {
    SCOPED_TRACE(store.name);
    settings.reset();
    std::filesystem::remove_all(folder.Path());
    std::filesystem::create_directories(folder.Path());
    folder.Write("settings.key", key);
    for (const char* statement : store.made) Behind().Run(statement);
    const std::string file = folder.Read("settings.db");
    Restart();
    EXPECT_EQ(settings->WasSetAside(), store.isLoss);
    EXPECT_EQ(Has("settings.db.damaged-1"), store.isLoss);
    if (store.isLoss) {
      EXPECT_TRUE(folder.Read("settings.db.damaged-1") == file);
    }
    EXPECT_EQ(folder.Read("settings.key"), key);
    settings->Protected().SetText(kSave, "the save");
    settings->SetAsideIsTold();
    Restart();
    EXPECT_FALSE(settings->WasSetAside());
    EXPECT_EQ(settings->Protected().GetText(kSave), "the save");
    EXPECT_EQ(settings->Plain().HasKey("Version"), store.made.back() == kPlainValue && !store.isLoss);
  }
  EXPECT_EQ(log.Count("was set aside"), 2);
}

// Starts that fail, before the new file is made or after, as one does without a display, leave the telling to the next.
TEST_F(SqliteSettingsTest, ASetAsideIsFoundUntilThePlayerIsTold) {
  settings->Protected().SetText(kSave, "the save");
  settings.reset();
  folder.Write("settings.db", "this is no database at all");
  {
    const FullDisk full;
    for (int start = 0; start < 3; ++start) EXPECT_THROW(Restart(), engine::SettingsError);
  }
  for (int start = 0; start < 2; ++start) {
    Restart();
    EXPECT_TRUE(settings->WasSetAside());
  }
  settings->Protected().SetText(kSave, "a new save");
  settings->SetAsideIsTold();
  EXPECT_FALSE(settings->WasSetAside());
  Restart();
  EXPECT_FALSE(settings->WasSetAside());
  EXPECT_EQ(settings->Protected().GetText(kSave), "a new save");
  EXPECT_EQ(folder.Read("settings.db.damaged-1"), "this is no database at all");
  EXPECT_FALSE(Has("settings.db.damaged-2"));
}

TEST_F(SqliteSettingsTest, ACopyThatCannotBeWrittenEitherTakesNoPlace) {
  settings->Protected().SetText("gold", "7");
  const std::string refusing = Spoil(kWriteVersion, [](char) { return 3; });
  {
    const NoWriteUmask noWrites;
    for (int start = 0; start < 4; ++start) {
      Restart();
      EXPECT_TRUE(settings->IsReadOnly());
      EXPECT_EQ(settings->Protected().GetText("gold"), "7");
    }
  }
  EXPECT_EQ(folder.Read("settings.db"), refusing);
  EXPECT_FALSE(Has("settings.db.damaged-1"));
  EXPECT_FALSE(Has("settings.db.copy"));
  EXPECT_EQ(log.Count("cannot be written"), 4);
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
  settings.emplace(folder.Path(), kSave, none);
  EXPECT_THAT([&] { settings->Protected().SetText("gold", "8"); },
              ThrowsMessage<engine::SettingsError>(HasSubstr("no random bytes")));
  EXPECT_EQ(settings->Protected().GetText("gold"), "7");

  const test::TempFolder firstStart;
  EXPECT_THAT([&] { SqliteSettings first(firstStart.Path(), kSave, none); },
              ThrowsMessage<engine::SettingsError>(testing::StrEq("no random bytes for a key")));
  EXPECT_FALSE(exists(firstStart.Path() / "settings.key"));
  EXPECT_EQ(log.Count("no random numbers"), 2);
}

TEST_F(SqliteSettingsTest, RefusesASecondGameAndAFolderThatCannotBeMade) {
  EXPECT_THAT([&] { SqliteSettings second(folder.Path(), kSave); },
              ThrowsMessage<engine::SettingsError>(HasSubstr("another game is already running")));
  EXPECT_THROW(SqliteSettings(folder.Path() / "settings.key" / "saves", kSave), engine::SettingsError);
}

}  // namespace
}  // namespace platform
