/*
 * Turns the command line into one Setup and runs the verb that was asked for. The options and the
 * verbs' callbacks all refer to the same objects in main, and a callback runs when the whole line
 * has been parsed, so a verb finds its settings complete. The verbs script and run play a
 * HeadlessGame and stop it themselves, crowd and window print the figures of a measurement, and
 * tables prints data without starting a game. Results go to standard output; an exception ends as
 * a message on standard error and a failing exit code.
 */
#include <csignal>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "playtest/bot_run.h"
#include "playtest/crowd.h"
#include "playtest/run_setup.h"
#include "playtest/script.h"
#include "playtest/tables_json.h"
#include "playtest/window.h"

namespace {

// Reads one word: blanks and line ends around the stored form are dropped, and reading stops at
// the first blank after it.
std::string ReadSave(const std::string& path) {
  std::string stored;
  std::ifstream(path) >> stored;
  return stored;
}

// The two lambdas keep a reference to the caller's setup and run during the parse, so it has to
// outlive that.
void AddSetupOptions(CLI::App& line, playtest::Setup& setup) {
  app::AddOptions(line, setup.game);
  line.add_option("--seed", setup.seed, "The seed of every random draw")->capture_default_str();
  const auto takeSave = [&setup](const std::string& path) { setup.save = ReadSave(path); };
  line.add_option_function<std::string>("--save", takeSave, "Start from this stored form of a save")
      ->check(CLI::ExistingFile);
  // Indexing is fine because expected(2) lets no other count through: "1280x720" is split at the x
  // into 1280 and 720.
  const auto takeSize = [&setup](const std::vector<int>& size) { setup.size = {size[0], size[1]}; };
  line.add_option_function<std::vector<int>>("--size", takeSize, "The window's size (default: 1280x720)")
      ->delimiter('x')
      ->expected(2)
      ->allow_extra_args(false)
      ->check(CLI::Range(240, 7680))
      ->option_text("WxH");
}

// A path that cannot be read fails before a game is started. For "-" the file stream stays unused
// and the commands come from standard input.
void PlayScript(const playtest::Setup& setup, const std::string& path) {
  std::ifstream file(path);
  if (path != "-" && !file) throw playtest::Failure("cannot read " + path);
  playtest::HeadlessGame game(setup);
  playtest::RunScript(game, path == "-" ? std::cin : file, std::cout);
  game.Stop();
}

void AddCrowdVerb(CLI::App& line, const playtest::Setup& setup, playtest::CrowdPlan& plan) {
  CLI::App* crowd = line.add_subcommand("crowd", "Time the frames of a run that is kept at so many enemies");
  crowd->add_option("--enemies", plan.enemies, "How many are alive")
      ->check(CLI::Range(1, 100'000))
      ->capture_default_str();
  crowd->add_option("--frames", plan.frames, "How many are timed")
      ->check(CLI::Range(1, 1'000'000))
      ->capture_default_str();
  crowd->add_option("--shot", plan.shot, "Write the last frame as PNG")->type_name("FILE");
  crowd->callback([&] { std::cout << playtest::MeasureCrowd(setup, plan).Json() << '\n'; });
}

void AddWindowVerb(CLI::App& line, const playtest::Setup& setup, double& seconds) {
  CLI::App* window = line.add_subcommand("window", "Time the start, the menu and a run in the real window");
  window->add_option("--seconds", seconds, "How long the menu and the run are each timed")
      ->check(CLI::Range(1, 3600))
      ->capture_default_str();
  window->callback([&] { std::cout << playtest::MeasureWindow(setup, seconds).Json() << '\n'; });
}

// The game's end counts too, so the faults are read when it is gone.
void PlayWithBot(playtest::Setup setup, const playtest::RunPlan& plan, const std::string& shotFolder) {
  // Lives from before the launch until after the game's end, so both fall within its time.
  const playtest::FaultCounter faults;
  playtest::RunReport report;
  // Has to come before the game is made, which takes the save along with the rest of the setup.
  setup.save = playtest::SaveFor(plan);
  {
    playtest::HeadlessGame game(std::move(setup));
    playtest::EnterMenu(game);
    report = playtest::PlayRun(game, shotFolder);
    // An explicit stop lets a failing last save throw from here, in which case no report is
    // printed.
    game.Stop();
  }
  std::cout << playtest::ToJson(report, faults.Count()) << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  // Filled by the options and read by the callbacks through references, so it stays in main, as do
  // the plans below, until the parse has returned.
  playtest::Setup setup;
  CLI::App line("Plays Talvik without a window, on a virtual clock.", "talvik-playtest");
  // Exactly one verb is required. Subcommands inherit the fallthrough when they are added, so it
  // is set before them; it lets the shared options also follow the verb, as in "run --seed 7".
  line.require_subcommand(1)->fallthrough();
  AddSetupOptions(line, setup);

  std::string scriptPath;
  CLI::App* script = line.add_subcommand("script", "Run the commands of a file, one a line");
  script->add_option("FILE", scriptPath, "The script; - for standard input")->required();
  script->callback([&] { PlayScript(setup, scriptPath); });

  playtest::RunPlan plan;
  std::string profile = "fresh";
  std::string shotFolder;
  CLI::App* run = line.add_subcommand("run", "Let a bot play one run, and print its result as JSON");
  run->add_option("--level", plan.level, "The Id of a Level row")->capture_default_str();
  run->add_option("--role", plan.role, "The Id of a RoleInformation row")->capture_default_str();
  run->add_option("--profile", profile, "What the player has earned before")
      ->check(CLI::IsMember({"fresh", "maxed"}))
      ->capture_default_str();
  run->add_option("--shots", shotFolder, "Leave screenshots in this folder")->option_text("DIR");
  run->callback([&] {
    // PlayWithBot replaces the save with that of the plan, so a given one would be lost without a
    // word.
    if (setup.save) throw playtest::Failure("run starts from the save of its --profile, and takes no --save");
    // The check on --profile admits two words only, so whatever is not "maxed" is "fresh".
    plan.profile = profile == "maxed" ? playtest::Profile::Maxed : playtest::Profile::Fresh;
    PlayWithBot(setup, plan, shotFolder);
  });

  line.add_subcommand("tables", "Print every table as JSON")->callback([] {
    std::cout << playtest::TablesJson() << '\n';
  });

  playtest::CrowdPlan crowdPlan;
  AddCrowdVerb(line, setup, crowdPlan);

  double windowSeconds = 5;
  AddWindowVerb(line, setup, windowSeconds);

  // With the signal ignored, writing to a pipe whose reader has gone fails as an ordinary write
  // error instead of killing the process.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    return app::Parse(line, argc, argv).value_or(EXIT_SUCCESS);
  } catch (const std::exception& error) {
    fmt::print(stderr, "talvik-playtest: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
