/*
 * Follows the save from the record in memory to the stored settings and back, and checks the calls
 * that change the record during play. Storage tests write with Save or SetRoleData, then call
 * Restart, which puts a new engine on the same folder, so that what they read next comes from the
 * disk. Damage and locks come from outside: through a second connection to the settings, or by
 * rewriting the file between Shutdown and Restart. The rule behind most of these tests is that a
 * save which cannot be read is kept under another key or file and is not overwritten.
 */
#include "gamedata/save/data_base.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>

#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "foundation/player_cache.h"
#include "foundation/utils/bytes.h"
#include "gamedata/global_config.h"
#include "gamedata/item_attribute.h"
#include "gamedata/stored_test.h"
#include "gamedata/tables/config_manager.h"
#include "platform/system/system_entropy.h"
#include "protocol/codecs/compress.h"
#include "protocol/serializer/proto.h"
#include "support/child_process.h"
#include "support/damage.h"

namespace DataBase {
namespace {

using Serializer::Proto::Marshal;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;
using testing::Pair;

// FullSave(), as players have it on their disks. It must stay readable for ever.
constexpr std::string_view kStoredFullSave =
    "H4sIAAAAAAACA/v//z/jNgYGBkYGCGDnBRJMUA4zELNA2axQmpENJAHisQMxB0iE0ZATRHEBCW4g5oGpBBnFB2Y22AEJe0Z+ICkAkmEPysxLNz"
    "Q3FARxWEAcmAijEFBIGIhFwFLpmWklIKcxMiWm8IPMEgUZJwa1AQDpRcNYvQAAAA==";

// Saves set aside are numbered from 1 upwards, so this is the key of the first one in a folder.
constexpr std::string_view kFirstSetAside = "playerGameData.set-aside-1";

// The numbers run from 1 to 22, so that fields taken for one another show. This record must match
// kStoredFullSave value by value, and the tests below rely on its 5 gold to tell it from a fresh
// save, which has 0.
Data::RoleData FullSave() {
  Data::RoleData save;
  save.Uid = 1;
  save.AdFlashTimeData = std::make_shared<Data::AdFlashTimeData>();
  save.AdFlashTimeData->LastFlashSec = 2;
  save.AdFlashTimeData->GoldAdTimes = 3;
  save.FlashTimesSec = 4;
  save.Gold = 5;
  save.LevelMap[6] = std::make_shared<Data::Level>();
  save.LevelMap[6]->PassKind = 7;
  save.UploadSelectSize = 8;
  save.PropNumberMap["1"] = 9;
  save.WeaponEnhanceMap[10] = 11;
  save.SynthMaterial = 12;
  save.TalentLevelMap[13] = 14;
  save.BgVoice = 0.25f;
  save.Voice = 0.5f;
  save.RoleGradeMap[15] = 16;
  save.EquipageMap["Ring171"] = 17;
  save.UsedEquipage["Ring"] = "Ring171";
  save.IsZhengCe = true;
  save.CheckRoleIndex = 18;
  save.CheckLevelId = 19;
  save.CheckLevelKind = 20;
  save.DuiHuanMaDic["gift"] = 1;
  save.AdLogDic["ad"] = std::make_shared<Data::AdLog>();
  save.AdLogDic["ad"]->Count = 21;
  save.AdLogDic["ad"]->LastTime = 22;
  return save;
}

// Wraps a record in the layers that StringToRoleData takes off. A damaged record packed this way
// gets past the outer layers and fails, if at all, in the reading of the record itself.
std::string Packed(const engine::Bytes& record) { return UtilsExtend::ToBase64(Compress::CompressData(record)); }

// Reads the settings and not the record in memory, so it shows what a write has really left
// behind.
std::string Stored(std::string_view key) { return PlayerCache::RestoreFromSettings<std::string>(key); }

class DataBaseTest : public test::StoredTest {
 protected:
  // Ends the game without saving and starts it again, with the system's random ids as the game has them.
  void Restart() {
    Shutdown();
    // The new engine comes first, because settings and entropy are then provided to it. The
    // settings open on the same folder and so find what was stored before.
    _restarted.emplace(std::make_unique<engine::VirtualClock>());
    OpenSettings();
    engine::Provide<engine::Entropy>(std::make_unique<platform::SystemEntropy>());
  }

  // A second connection to the settings, as another program would have.
  platform::Database Intruder() const { return platform::Database(Path() / "settings.db"); }

 private:
  // Members are destroyed before bases, so this engine goes before the folder its settings lie in.
  std::optional<engine::Engine> _restarted;
};

TEST_F(DataBaseTest, FreshSaveIsWrittenOnlyOnceUsedAndSaved) {
  // Nothing has been loaded yet, so there is nothing to save. Reading the record afterwards makes
  // an id and defaults in memory, and that alone must not write anything either, as the missing
  // key shows.
  Save();
  const std::int64_t uid = GetRoleUID();
  EXPECT_NE(uid, 0);
  EXPECT_EQ(GetRoleData().Voice, 1);
  EXPECT_FALSE(PlayerCache::HasKey(roleDataKey));
  EXPECT_FALSE(WasSetAside());
  EXPECT_EQ(SaveFailure(), std::nullopt);

  // A stored 0 has to come back as 0 and must not be taken for a value that is missing.
  GetRoleData().BgVoice = 0;
  Save();
  Restart();
  EXPECT_EQ(GetRoleUID(), uid);
  EXPECT_EQ(GetRoleData().BgVoice, 0);
  EXPECT_EQ(GetRoleData().Voice, 1);
}

TEST_F(DataBaseTest, IdsAreTheSystemsAndTakeNoDrawOfTheGame) {
  // Both launches use the same seed, so the game's random numbers repeat. If the id or the name of
  // a piece took one of them, the next draw would differ between a launch that makes a piece and
  // one that does not. The ids have to differ in spite of the seed.
  const auto firstLaunch = [](bool makesAPiece) {
    engine::Random::Seed(7);
    const std::int64_t uid = GetRoleUID();
    if (makesAPiece) AddEquipage(EquipSlot::Helmet, 3);
    return std::pair(uid, engine::Random::Range(0, 1 << 30));
  };
  engine::Provide<engine::Entropy>(std::make_unique<platform::SystemEntropy>());
  const auto [uid, draw] = firstLaunch(true);
  Restart();
  const auto [otherUid, otherDraw] = firstLaunch(false);
  EXPECT_NE(otherUid, uid);
  EXPECT_EQ(otherDraw, draw);
}

TEST_F(DataBaseTest, StoredFormDoesNotChange) {
  // The records are compared after decompression, so a compressor that packs the same data
  // differently still passes, while a changed record fails.
  EXPECT_EQ(Compress::DecompressString(RoleDataToString(FullSave())), Compress::DecompressString(kStoredFullSave));
  const auto read = StringToRoleData(kStoredFullSave);
  EXPECT_EQ(read->CheckLevelKind, 20);
  EXPECT_EQ(read->AdLogDic["ad"]->AdName, "");
  // Empty text gives no record and no exception. Found in the settings, it still counts as an
  // unreadable save, as EveryUnreadableSaveIsSetAside checks.
  EXPECT_EQ(StringToRoleData(""), nullptr);
}

TEST_F(DataBaseTest, ReplacingTheSaveWritesIt) {
  Data::RoleData given = FullSave();
  // An entry without a value cannot be stored. It is dropped, and the rest of the record is kept.
  given.AdLogDic["null"] = nullptr;
  SetRoleData(given);
  // SetRoleData takes copies of the entries, so later changes to the given record do not reach the
  // save.
  EXPECT_NE(GetRoleData().LevelMap[6], given.LevelMap[6]);
  // No Save precedes this restart: SetRoleData has to write by itself, and so does ClearData
  // below.
  Restart();
  EXPECT_EQ(GetRoleData().Gold, 5);
  EXPECT_FALSE(GetRoleData().AdLogDic.contains("null"));

  ClearData();
  Restart();
  EXPECT_EQ(Marshal(GetRoleData()), Marshal(RoleData()));
}

TEST_F(DataBaseTest, EveryUnreadableSaveIsSetAside) {
  engine::Bytes cutRecord = Marshal(FullSave());
  cutRecord.pop_back();
  // Each text fails in its own way: no base64, base64 of something that is not compressed,
  // compressed data cut short, a record without its last byte, a record of a single zero byte, and
  // no text at all. The cut at 80 characters is a multiple of 4, so that text is still whole
  // base64 and the fault lies deeper.
  const std::string texts[] = {"not*base64",      "AAAA",      std::string(kStoredFullSave.substr(0, 80)),
                               Packed(cutRecord), Packed({0}), ""};
  for (const std::string& text : texts) {
    PlayerCache::StoreInSettings(roleDataKey, text);
    Restart();
    EXPECT_NE(GetRoleUID(), 0);
    EXPECT_EQ(GetRoleData().Gold, 0);
    EXPECT_TRUE(WasSetAside());
    // Writes the fresh record under the usual key. The text set aside must survive this and all
    // later rounds.
    Save();
  }
  // The message comes once for each text, although every round asks for the record several times.
  // The numbers follow the order of the texts, so no later one replaced an earlier one.
  EXPECT_EQ(log.Count("the save cannot be read"), std::ssize(texts));
  for (int number = 1; const std::string& text : texts) {
    EXPECT_EQ(Stored(fmt::format("playerGameData.set-aside-{}", number++)), text);
  }
}

TEST_F(DataBaseTest, TamperedSaveIsSetAside) {
  SetRoleData(FullSave());
  // Changes the stored value past the game's own code, so it no longer is what the game sealed.
  Intruder().Run("UPDATE protected SET value = 'tampered'");
  Restart();
  EXPECT_EQ(GetRoleData().Gold, 0);
  Save();
  // The value is moved exactly as it was found, and plain SQL shows it without the game's checks.
  EXPECT_EQ(Intruder().Run("SELECT value FROM protected WHERE key = ?", {kFirstSetAside}), "tampered");

  // So is a whole database that was damaged, and the save in it.
  Shutdown();
  Write("settings.db", "no database");
  Restart();
  EXPECT_TRUE(WasSetAside());
}

// Damage that takes the save from the settings file, or leaves its tables unusable, sets the file aside; the new one
// keeps what is played from then on.
TEST_F(DataBaseTest, SettingsThatLostTheSaveAreSetAsideAndTheNewOnesKept) {
  // SQLite counts pages from 1, so a table with root page 3 and pages of 4096 bytes starts at byte
  // 8192. Searching from there finds the key in the table's own page and not at an earlier place
  // in the file.
  const auto tableStart = [this](std::string_view table) {
    const platform::Database database = Intruder();
    const auto page = std::stoul(*database.Run("SELECT rootpage FROM sqlite_master WHERE name = ?", {table}));
    return (page - 1) * std::stoul(*database.Run("PRAGMA page_size"));
  };
  // Flipping the lowest bit changes one character and no length. In the last case offset 26 is the
  // final letter of "key", so the column becomes "kex" and the game's queries no longer fit the
  // table.
  const std::pair<const char*, std::function<void(std::string&)>> kDamages[] = {
      {"cut to nothing", [](std::string& file) { file.clear(); }},
      {"a bit of the save's key in its table",
       [&](std::string& file) { file[file.find(roleDataKey, tableStart("protected"))] ^= 1; }},
      {"a column renamed", [](std::string& file) { file[file.find("CREATE TABLE protected (key") + 26] ^= 1; }},
  };
  for (const auto& [name, damage] : kDamages) {
    SCOPED_TRACE(name);
    SetRoleData(FullSave());
    Shutdown();
    std::string file = Read("settings.db");
    damage(file);
    Write("settings.db", file);
    Restart();
    EXPECT_TRUE(WasSetAside());
    EXPECT_EQ(SaveFailure(), std::nullopt);
    EXPECT_EQ(GetRoleData().Gold, 0);
    GetRoleData().Gold = 99;
    Save();
    // Once the player has been told and a good save is written, the next start reports nothing and
    // finds the 99 gold.
    SetAsideIsTold();
    Restart();
    EXPECT_FALSE(WasSetAside());
    EXPECT_EQ(GetRoleData().Gold, 99);
  }
}

TEST_F(DataBaseTest, FailedWriteKeepsTheOldSaveAndTheNextOneWorks) {
  SetRoleData(FullSave());
  GetRoleData().Gold = 1000;
  {
    const platform::Database lock = Intruder();
    // Takes the write lock, so others can still read but not write. Closing the connection at the
    // end of the block gives it up.
    lock.Run("BEGIN IMMEDIATE");
    Save();
    Save();
  }
  EXPECT_EQ(log.Count("could not be saved"), 2);
  EXPECT_THAT(SaveFailure(), Optional(HasSubstr("database is locked")));
  EXPECT_EQ(StringToRoleData(Stored(roleDataKey))->Gold, 5);
  // The record has not changed since the failed attempts. It is written all the same, so a failed
  // write must not count as saved.
  Save();
  EXPECT_EQ(SaveFailure(), std::nullopt);
  EXPECT_EQ(StringToRoleData(Stored(roleDataKey))->Gold, 1000);
}

TEST_F(DataBaseTest, SettingsThatCannotBeWrittenFailFromTheStart) {
  constexpr std::size_t kWriteVersion = 18;
  SetRoleData(FullSave());
  Shutdown();
  std::string file = Read("settings.db");
  // This byte of an SQLite file holds its write version. With a value above 2 SQLite reads the
  // file but refuses to write it.
  file[kWriteVersion] = 3;
  Write("settings.db", file);
  // A folder with something in it now has the name settings.db.copy, so no file can be put there.
  std::filesystem::create_directories(Path() / "settings.db.copy" / "in the way");
  Restart();
  EXPECT_EQ(GetRoleData().Gold, 5);
  // The failure is known before the first Save, while the old save can still be read and played.
  EXPECT_TRUE(SaveFailure());
  Save();
  EXPECT_THAT(SaveFailure(), Optional(HasSubstr("readonly")));
}

TEST_F(DataBaseTest, UnreadableSaveThatCouldNotBeMovedIsStillNotOverwritten) {
  PlayerCache::StoreInSettings(roleDataKey, "AAAA");
  {
    const platform::Database lock = Intruder();
    lock.Run("BEGIN IMMEDIATE");
    // The first access loads the save. It finds the text unreadable but cannot move it while the
    // lock is held, so the game goes on with a fresh record.
    GetRoleData().Gold = 7;
  }
  // With the lock gone, Save has to move the old text first and write the new record after that.
  // The other order would lose the text.
  Save();
  EXPECT_EQ(Stored(kFirstSetAside), "AAAA");
  EXPECT_EQ(StringToRoleData(Stored(roleDataKey))->Gold, 7);
}

TEST_F(DataBaseTest, SoundSaveOutlastsAStartWithLockedSettings) {
  SetRoleData(FullSave());
  Restart();
  {
    const platform::Database lock = Intruder();
    // This lock keeps readers out too, so the sound save cannot be read and the game starts with
    // an empty record.
    lock.Run("BEGIN EXCLUSIVE");
    EXPECT_EQ(GetRoleData().Gold, 0);
  }
  EXPECT_TRUE(SaveFailure());
  // Saving now would replace the sound save with the empty record. Save refuses until a restart
  // has read the settings, even though the lock is gone.
  Save();
  EXPECT_EQ(log.Count("the game is not saved"), 1);
  EXPECT_TRUE(SaveFailure());
  Restart();
  EXPECT_EQ(GetRoleData().Gold, 5);
}

TEST_F(DataBaseTest, MutatedSaveIsRefusedOrCanBePlayed) {
  GlobalConfig::RoleInformation = PlanTable::ConfigManager::GetConfigById<PlanTable::RoleInformation>(1);
  int played = 0;
  // Every mutant must either be refused or stand up to play. Only FormatError is caught, so any
  // other exception fails the test.
  for (const engine::Bytes& bytes : test::Mutated(Marshal(FullSave()), 2000)) {
    Serializer::Struct<RoleData> save;
    try {
      save = StringToRoleData(Packed(bytes));
    } catch (const Serializer::FormatError&) {
    }
    if (!save) continue;
    ++played;
    GetRoleData() = *save;
    // These calls walk through the maps of the record with whatever keys and numbers the mutation
    // left, and the result must still survive being written and read.
    ItemAttribute::GetSum();
    PassLevel(6, 9);
    EXPECT_TRUE(GetLevelIsPass(6, 9));
    TakeItemFromPackage(goldId, -1);
    EXPECT_EQ(StringToRoleData(RoleDataToString(GetRoleData()))->Gold, GetRoleData().Gold);
  }
  // Guards against a test that passes because nearly every mutant was refused.
  EXPECT_GT(played, 100);
  GlobalConfig::RoleInformation = nullptr;
}

TEST_F(DataBaseTest, GoldAndStonesAreTakenUnchecked) {
  GlobalConfig::GoldText = Build("{}").Add<engine::Text>();
  // Taking a negative number gives: gold goes from 0 to 50. Taking 100 next leaves -50, since
  // nothing checks that there is enough.
  TakeItemFromPackage(goldId, -50);
  EXPECT_TRUE(CheckItemEnough(goldId, 50));
  EXPECT_FALSE(CheckItemEnough(goldId, 51));
  TakeItemFromPackage(goldId, 100);
  EXPECT_EQ(GlobalConfig::GoldText->GetText(), "-50");

  // Removes the gold text, so the calls below change numbers with no text on the screen.
  engine::TheScene().Clear();
  // Entries read as id#count. The first takes 3 of the synthesis material, and the others leave
  // gold as it was.
  TakeItemFromPackage({"10#3", "1#x", "7", "5#10"});
  EXPECT_EQ(GetItemNumber(synthMaterialId), -3);
  EXPECT_EQ(GetItemNumber(goldId), -50);
  EXPECT_EQ(GetItemNumber(4), 0);
  // Item 4 has a count of 0 here and still passes as enough, even for 1000.
  EXPECT_TRUE(CheckItemEnough(4, 1000));

  using Limits = std::numeric_limits<std::int64_t>;
  // Taking the lowest number means adding more than the type can hold. The first round brings -50
  // close to the top, the second would go past it, and the gold stops at the highest value.
  for (int i = 0; i < 2; ++i) TakeItemFromPackage(goldId, Limits::min());
  EXPECT_EQ(GetItemNumber(goldId), Limits::max());
}

TEST_F(DataBaseTest, OnlyANewBestPassSelectsTheNextLevel) {
  RoleData& save = GetRoleData();
  PassLevel(3, 2);
  EXPECT_EQ(std::pair(save.CheckLevelId, save.CheckLevelKind), std::pair(4, 2));
  // Serves as a mark: the passes below must leave it alone. The same kind again and a lower kind
  // are no new best, and after level 9 there is no next level to select.
  save.CheckLevelId = 1;
  PassLevel(3, 2);
  PassLevel(3, 1);
  PassLevel(9, 3);
  EXPECT_EQ(save.CheckLevelId, 1);
  // A pass of kind 2 counts for kind 1 as well, but not for kind 3.
  EXPECT_TRUE(GetLevelIsPass(3, 1));
  EXPECT_TRUE(GetLevelIsPass(3, 2));
  EXPECT_FALSE(GetLevelIsPass(3, 3));
  EXPECT_FALSE(GetLevelIsPass(4, 1));
}

TEST_F(DataBaseTest, CountsPropsTalentsRolesAndPieces) {
  RoleData& save = GetRoleData();
  EXPECT_FALSE(save.UseProp("2"));
  save.AddProp("1", 1);
  EXPECT_TRUE(save.UseProp("1"));
  EXPECT_FALSE(save.UseProp("1"));
  // A prop that is used up stays in the map with 0, and asking for the unknown prop "2" has not
  // made an entry.
  EXPECT_THAT(save.PropNumberMap, ElementsAre(Pair("1", 0)));

  save.UpgradeTalent(4);
  save.UpgradeTalent(4);
  EXPECT_EQ(save.GetTalentLevel(4), 2);

  save.RoleGradeMap[1] = 1;
  UpgradeRole(1);
  // Role 2 has no grade in the save, so it is not upgraded and gets no entry.
  UpgradeRole(2);
  EXPECT_THAT(save.RoleGradeMap, ElementsAre(Pair(1, 2)));

  const std::string first = AddEquipage(EquipSlot::Helmet, 3);
  // The same piece again gets an id of its own, so the two are kept as separate entries.
  const std::string second = AddEquipage(EquipSlot::Helmet, 3);
  EXPECT_THAT(first, testing::StartsWith("Helmet3"));
  EXPECT_THAT(save.EquipageMap, ElementsAre(Pair(first, 3), Pair(second, 3)));
}

TEST(SaveRecord, CopiesShareEntriesButNotAlwaysTheDayRecord) {
  const Data::RoleData source = FullSave();
  Data::RoleData clone = source.Clone();
  const auto clonesDay = clone.AdFlashTimeData;
  // Clone gives the day record a copy of its own, while the entries of the maps stay shared:
  // changing a level in one record changes it in the other.
  EXPECT_NE(clonesDay, source.AdFlashTimeData);
  EXPECT_EQ(clone.LevelMap.at(6), source.LevelMap.at(6));

  clonesDay->GoldAdTimes = 99;
  clone.TalentLevelMap[1] = 1;
  // The target already has a day record, which is kept and filled, so clonesDay still points at
  // the live one. The extra talent disappears, as the maps are replaced.
  source.CopyTo(&clone);
  EXPECT_EQ(clone.AdFlashTimeData, clonesDay);
  EXPECT_EQ(Marshal(clone), Marshal(source));

  Data::RoleData blank;
  // A target without a day record takes over the source's pointer, and the two then share it.
  source.CopyTo(&blank);
  EXPECT_EQ(blank.AdFlashTimeData, source.AdFlashTimeData);
}

// Some sandboxes refuse the kernel's random call. A game there still makes its key, and seals each save anew. Each
// start is a process of its own, so that no random source has been set going before the filter.
TEST(SandboxedSaveTest, AFirstStartAndAnInstallThatExistsBothSaveWhereTheRandomCallIsFiltered) {
  using test::InChildProcess;
  using test::RandomCall;
  const test::TempFolder existing;
  const test::TempFolder fresh;
  // One start of the game in a given folder. The gold links the starts: each must find what the
  // one before it left, 0, 5, 6, 7 in the existing folder and 0, 8, 9 in the fresh one.
  const auto startAndSave = [](const std::filesystem::path& folder, std::int64_t goldFound, std::int64_t gold) {
    const engine::Engine game(std::make_unique<engine::VirtualClock>());
    engine::Provide<engine::Settings>(std::make_unique<platform::SqliteSettings>(folder, roleDataKey));
    engine::Provide<engine::Entropy>(std::make_unique<platform::SystemEntropy>());
    EXPECT_EQ(GetRoleData().Gold, goldFound);
    GetRoleData().Gold = gold;
    Save();
    EXPECT_EQ(SaveFailure(), std::nullopt);
  };
  const auto install = [&] { startAndSave(existing.Path(), 0, 5); };
  const auto playOn = [&] {
    std::byte unused[8];
    // Proves that the filter is at work; otherwise the starts below would test nothing.
    EXPECT_EQ(platform::SystemEntropy::AskKernel(unused), -1);
    EXPECT_EQ(errno, ENOSYS);
    startAndSave(existing.Path(), 5, 6);
    startAndSave(existing.Path(), 6, 7);
  };
  const auto firstStart = [&] {
    startAndSave(fresh.Path(), 0, 8);
    startAndSave(fresh.Path(), 8, 9);
  };
  const auto openBoth = [&] {
    startAndSave(existing.Path(), 7, 7);
    startAndSave(fresh.Path(), 9, 9);
  };

  ASSERT_TRUE(InChildProcess(RandomCall::Works, install));
  // The key from the first start. The filtered starts must go on using it, since a new key could
  // not open what was sealed before.
  const std::string key = existing.Read("settings.key");
  EXPECT_TRUE(InChildProcess(RandomCall::Filtered, playOn));
  EXPECT_TRUE(InChildProcess(RandomCall::Filtered, firstStart));
  EXPECT_EQ(existing.Read("settings.key"), key);
  EXPECT_EQ(fresh.Read("settings.key").size(), key.size());
  // What was sealed there opens where the call works.
  EXPECT_TRUE(InChildProcess(RandomCall::Works, openBoth));
}

}  // namespace
}  // namespace DataBase
