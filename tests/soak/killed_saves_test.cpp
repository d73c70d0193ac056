// A process saves again and again, and is killed at a random moment: while it makes the data folder, while it recovers
// from the last kill, inside a write, or between two.

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/core/service.h"
#include "gamedata/save/data_base.h"
#include "platform/storage/file_descriptor.h"
#include "platform/storage/sqlite_settings.h"
#include "platform/system/system_entropy.h"
#include "soak.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using RealClock = std::chrono::steady_clock;

constexpr int kKillsPerFolder = 10;
constexpr int kMostPieces = 1000;  // Enough for a save to span several pages of the file.

// The saves are numbered from 1 by their gold. Each is of another size, so that the file grows and frees pages.
Data::RoleData NumberedSave(std::int64_t number) {
  soak::Dice dice(number);
  Data::RoleData save;
  save.Gold = number;
  for (int pieces = dice.Below(kMostPieces); pieces > 0; --pieces) {
    save.EquipageMap[fmt::format("Ring{}", dice.Between(0, 1))] = pieces;
  }
  return save;
}

// As much of the game as loading and saving need.
struct SavingGame {
  explicit SavingGame(const fs::path& folder) {
    engine::Provide<engine::Settings>(std::make_unique<platform::SqliteSettings>(folder, DataBase::roleDataKey));
    engine::Provide<engine::Entropy>(std::make_unique<platform::SystemEntropy>());
  }

  engine::Engine engine{std::make_unique<engine::VirtualClock>()};
};

// A process that goes on from the folder's save to the next and the next, and tells of each once it is written.
class Saver {
 public:
  explicit Saver(const fs::path& folder) {
    int ends[2];
    if (pipe(ends) != 0 || (_id = fork()) < 0) throw std::runtime_error("cannot start a process");
    _reports.emplace(ends[0]);
    const platform::FileDescriptor writing(ends[1]);
    if (_id == 0) SaveForEver(folder, writing);
  }

  // Waits for the next save to be written. False once the process is gone.
  bool AwaitSave() {
    char mark = 0;
    const bool isTold = read(_reports->Number(), &mark, 1) == 1;
    _saves += isTold;
    return isTold;
  }

  // False if something else had ended it.
  bool Kill() {
    int status = 0;
    kill(_id, SIGKILL);
    waitpid(_id, &status, 0);
    while (AwaitSave()) continue;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  int Saves() const { return _saves; }

 private:
  // Should the test end first, telling it ends this process too.
  [[noreturn]] void SaveForEver(const fs::path& folder, const platform::FileDescriptor& reports) noexcept {
    _reports.reset();
    const SavingGame game(folder);
    do {
      DataBase::SetRoleData(NumberedSave(DataBase::GetRoleData().Gold + 1));
    } while (write(reports.Number(), "+", 1) == 1);
    _exit(EXIT_FAILURE);
  }

  pid_t _id = 0;
  std::optional<platform::FileDescriptor> _reports;
  int _saves = 0;
};

// The number of the save that a game would find; 0 for none. It looks at a copy, so that the folder's recovery is left
// to the next process, which may be killed in the middle of it.
std::int64_t StoredNumber(const fs::path& folder) {
  const test::TempFolder copy;
  fs::copy(folder, copy.Path());
  const SavingGame game(copy.Path());
  const Data::RoleData& save = DataBase::GetRoleData();
  if (save.Gold != 0) {
    EXPECT_TRUE(DataBase::RoleDataToString(save) == DataBase::RoleDataToString(NumberedSave(save.Gold)));
  }
  return save.Gold;
}

// How long a process takes on this machine, now, to make a folder and save twice.
RealClock::duration TimeToSaveTwice() {
  const test::TempFolder folder;
  const auto start = RealClock::now();
  Saver saver(folder.Path());
  while (saver.Saves() < 2 && saver.AwaitSave()) continue;
  const auto taken = RealClock::now() - start;
  saver.Kill();
  return taken;
}

TEST(KilledSaves, LeaveTheOldSaveOrTheNew) {
  const int folders = soak::IsLong() ? 20 : 3;
  const test::LogCapture log;
  soak::Dice dice(soak::Seed());
  int beforeAnySave = 0;
  int insideWrite = 0;
  int leftNew = 0;

  for (int i = 0; i < folders; ++i) {
    const test::TempFolder folder;
    const auto span = TimeToSaveTwice();
    std::int64_t stored = 0;
    for (int kill = 0; kill < kKillsPerFolder; ++kill) {
      Saver saver(folder.Path());
      std::this_thread::sleep_for(span * dice.Between(0, 1));  // No virtual clock can place a kill.
      ASSERT_TRUE(saver.Kill());

      const std::int64_t old = stored + saver.Saves();
      stored = StoredNumber(folder.Path());
      ASSERT_THAT(stored, testing::AnyOf(old, old + 1));
      ASSERT_THAT(log.Lines(engine::LogLevel::Error), testing::IsEmpty());
      beforeAnySave += saver.Saves() == 0;
      insideWrite += fs::exists(folder.Path() / "settings.db-journal");
      leftNew += stored != old;
    }
  }
  soak::Report(fmt::format("{} kills: {} before the process had saved, {} left a journal, {} left the new save",
                           folders * kKillsPerFolder, beforeAnySave, insideWrite, leftNew));
}

}  // namespace
