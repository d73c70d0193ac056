#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace app {

// How one start of the game differs from the usual. Whatever is empty takes its default.
struct Options {
  // Holds both the save and the bundle cache.
  std::filesystem::path dataDir;

  // Each HOST:PORT.
  std::string gameServer;
  std::string logServer;
  std::string downloadServer;

  // The read-only data; by default the folder "data" beside the program. No command-line option sets it.
  std::filesystem::path shippedFolder;

  std::filesystem::path SaveFolder() const;
  std::filesystem::path CacheFolder() const;
  std::filesystem::path ShippedFolder() const;
};

// Declares the game's options on a command line.
void AddOptions(CLI::App& line, Options& options);

// Reads the arguments. When they ask for help or are wrong, it prints that and gives the program's exit status.
std::optional<int> Parse(CLI::App& line, int argc, char** argv);

}  // namespace app
