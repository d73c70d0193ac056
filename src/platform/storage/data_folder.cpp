#include "platform/storage/data_folder.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include "engine/core/log.h"
#include "engine/ports/settings_store.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;

[[noreturn]] void Fail(std::string_view action, const fs::path& path,
                       std::error_code error = {errno, std::generic_category()}) {
  throw engine::SettingsError(fmt::format("cannot {} {}: {}", action, path.string(), error.message()));
}

// The system drops the lock when the game ends, however it ends.
FileDescriptor Lock(const fs::path& path) {
  std::error_code error;
  fs::create_directories(path, error);
  if (error) Fail("make the data folder", path, error);
  FileDescriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder) Fail("open the data folder", path);
  if (flock(folder.Number(), LOCK_EX | LOCK_NB) == 0) return folder;
  if (errno != EWOULDBLOCK) Fail("lock the data folder", path);
  throw engine::SettingsError(fmt::format("another game is already running on the data folder {}", path.string()));
}

}  // namespace

DataFolder::DataFolder(fs::path path) : _path(std::move(path)), _lock(Lock(_path)) {}

engine::Bytes DataFolder::Secret(std::string_view name, std::size_t size, const SystemEntropy& random) const {
  const fs::path path = File(name);
  engine::Bytes secret(size + 1);  // One more shows a file that is too long.
  if (const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC)); file) {
    const ssize_t count = read(file.Number(), secret.data(), secret.size());
    if (count < 0) Fail("read", path);
    secret.resize(count);
    if (secret.size() == size) return secret;
    SetAside(name);
  } else if (errno != ENOENT) {
    Fail("read", path);
  }
  secret.resize(size);
  try {
    random.Fill(std::as_writable_bytes(std::span(secret)));
  } catch (const engine::EntropyError& error) {
    engine::LogError(error.what());
    throw engine::SettingsError("no random bytes for a key");
  }
  WritePrivately(name, secret);
  return secret;
}

void DataFolder::SetAside(std::string_view name) const {
  KeepAside(name, [](const fs::path& path, const fs::path& aside) {
    return renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0;
  });
}

void DataFolder::ReplaceKeepingAside(std::string_view name, std::string_view draft) const {
  const fs::path path = File(name);
  const fs::path finished = File(draft);
  const FileDescriptor file(open(finished.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file || fsync(file.Number()) != 0) Fail("write", finished);
  KeepAside(name, [](const fs::path& path, const fs::path& aside) { return link(path.c_str(), aside.c_str()) == 0; });
  if (rename(finished.c_str(), path.c_str()) != 0 || fsync(_lock.Number()) != 0) Fail("replace", path);
}

void DataFolder::Remove(std::string_view name) const {
  const fs::path path = File(name);
  if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("remove", path);
}

template <class Keep>
void DataFolder::KeepAside(std::string_view name, const Keep& keep) const {
  const fs::path path = File(name);
  for (int number = 1;; ++number) {
    const fs::path aside = File(fmt::format("{}.damaged-{}", name, number));
    if (keep(path, aside)) {
      engine::LogError(fmt::format("{} is damaged and was set aside as {}", path.string(), aside.filename().string()));
      return;
    }
    if (errno != EEXIST) Fail("set aside", path);
  }
}

void DataFolder::WritePrivately(std::string_view name, engine::ByteView content) const {
  const fs::path path = File(name);
  const fs::path draft = File(fmt::format("{}.new", name));
  unlink(draft.c_str());
  const FileDescriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnly));
  const bool written = file && write(file.Number(), content.data(), content.size()) == std::ssize(content) &&
                       fsync(file.Number()) == 0 && rename(draft.c_str(), path.c_str()) == 0 &&
                       fsync(_lock.Number()) == 0;
  if (!written) Fail("write", path);
}

}  // namespace platform
