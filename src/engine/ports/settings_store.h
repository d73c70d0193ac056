#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// The settings cannot be opened, read or written. What they held before is unchanged.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A protected value is there, but it is not what was stored.
class DamagedSetting : public SettingsError {
 public:
  using SettingsError::SettingsError;
};

// Texts under keys, which outlast the game. A change has reached the disk when its call returns; otherwise the call
// throws SettingsError and nothing has changed. Main thread only.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  // A damaged value counts as present, and reading it throws DamagedSetting.
  virtual bool HasKey(std::string_view key) const = 0;
  virtual std::optional<std::string> GetText(std::string_view key) const = 0;

  virtual void SetText(std::string_view key, std::string_view text) = 0;
  virtual void DeleteKey(std::string_view key) = 0;

  // Moves a value, damaged or not, unchanged to a key that was never used, and returns that key.
  virtual std::string SetAside(std::string_view key) = 0;
};

// The port of the stored settings. The two stores have keys of their own.
class Settings {
 public:
  virtual ~Settings() = default;

  virtual SettingsStore& Plain() = 0;

  // Keeps its values enciphered, and notices when one was changed behind its back.
  virtual SettingsStore& Protected() = 0;

  // What the start found. Settings that were damaged are set aside, and begin empty; that is found at every start until
  // the player has been told. Settings that refuse to be written fail every change.
  virtual bool WasSetAside() const = 0;
  virtual bool IsReadOnly() const = 0;

  // Something that the settings held, such as a value that cannot be read, is being set aside, and the player is to be
  // told as of settings that were: WasSetAside is true from now on, and at every start, until SetAsideIsTold.
  virtual void MarkSetAside(std::string_view reason) = 0;

  // The player has been told that the settings were set aside, and need not be told again.
  virtual void SetAsideIsTold() = 0;
};

}  // namespace engine
