/*
 * Declares the command line's options, reads the arguments into an Options and works out the
 * folders that follow from it. CLI11 keeps references to the fields from AddOptions on, so the
 * Options must outlive the call to Parse, which is what writes to them. The folders are computed
 * anew at each call, from the environment or the program's own path, so asking for one may throw.
 */
#include "app/options.h"

#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/core/parse.h"

namespace app {
namespace {

// Differs from EXIT_FAILURE, so a caller can tell a mistyped command line from a game that failed.
constexpr int kUsageStatus = 2;

// The game's folder under an XDG base directory. By that standard, a relative path in the variable counts as unset.
std::filesystem::path UserFolder(const char* variable, const char* defaultUnderHome) {
  // With XDG_DATA_HOME=/data the save goes to /data/talvik; with it unset, or relative such as
  // "data", to $HOME/.local/share/talvik.
  if (const char* base = std::getenv(variable); base && *base == '/') return std::filesystem::path(base) / "talvik";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error("HOME is not set; name a folder for the save with --data-dir");
  return std::filesystem::path(home) / defaultUnderHome / "talvik";
}

// Empty for a good address, or else what is wrong with it.
std::string CheckAddress(const std::string& address) {
  const std::size_t colon = address.rfind(':');
  // The last colon splits off the port. ":80" fails for want of a host, and "host:0" for its port.
  // The refused characters would make the address a URL with a path, a query, a fragment or a
  // user.
  const bool isGood = colon != std::string::npos && colon > 0 && address.find_first_of("/?#@ ") == std::string::npos &&
                      engine::ToNumber<std::uint16_t>(address.substr(colon + 1)) > 0;
  // CLI11 takes an empty text from a check as a pass and any other as the error to report.
  return isGood ? "" : fmt::format("\"{}\" is not HOST:PORT", address);
}

}  // namespace

std::filesystem::path Options::SaveFolder() const {
  return dataDir.empty() ? UserFolder("XDG_DATA_HOME", ".local/share") : std::filesystem::absolute(dataDir);
}

std::filesystem::path Options::CacheFolder() const {
  // With --data-dir /tmp/t the save is in /tmp/t and the cache in /tmp/t/cache.
  return dataDir.empty() ? UserFolder("XDG_CACHE_HOME", ".cache") : SaveFolder() / "cache";
}

std::filesystem::path Options::ShippedFolder() const {
  // On Linux this link names the running program, so the data is found from any working directory.
  return shippedFolder.empty() ? std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data" : shippedFolder;
}

void AddOptions(CLI::App& line, Options& options) {
  line.add_option("--data-dir", options.dataDir, "Keep the save and the bundle cache under this folder")
      ->type_name("DIR");
  const auto addServer = [&line](const char* name, std::string& address, const char* description) {
    line.add_option(name, address, description)->type_name("HOST:PORT")->check(CheckAddress);
  };
  addServer("--game-server", options.gameServer, "The game server");
  addServer("--log-server", options.logServer, "The event-log server");
  addServer("--download-server", options.downloadServer, "The server that updates come from");
}

std::optional<int> Parse(CLI::App& line, int argc, char** argv) {
  try {
    line.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::Success& request) {
    // Success, which --help throws, derives from ParseError, so it has to be caught first. Here
    // exit() prints the help and returns 0.
    return line.exit(request);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {} (see --help)\n", line.get_name(), error.what());
    return kUsageStatus;
  }
}

}  // namespace app
