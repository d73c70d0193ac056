/*
 * Turns the drawings and folders named on the command line into one PNG. Each path is expanded
 * into drawings that collect in a single sheet, which is written once at the end. A faulty source
 * among them does not prevent the PNG, but the program still exits with failure.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "drawing/source_error.h"
#include "sheet/contact_sheet.h"

namespace {

// Adds a drawing, or every drawing under a folder. A faulty one is reported and left out, so that the rest can be seen.
bool AddPath(pack::ContactSheet& sheet, const std::string& path) {
  const auto tree = pack::SourceTree::Around(path);
  const std::string name = tree.NameOf(path);
  bool allSound = true;
  for (const std::string& file : std::filesystem::is_directory(path) ? tree.List(name) : std::vector{name}) {
    // Also passes over a single file named on the command line, without a message or a failure.
    if (!file.ends_with(".svg")) continue;
    try {
      for (const pack::Drawing& drawing : pack::ExpandDrawing(tree, file)) sheet.Add(drawing);
    } catch (const pack::SourceError& error) {
      fmt::print(stderr, "{}\n", error.what());
      allSound = false;
    }
  }
  return allSound;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out;
  std::string background;
  float zoom = 1;
  std::vector<std::string> paths;

  CLI::App options("Renders drawings side by side with their names.", "talvik-sheet");
  options.add_option("out", out, "The PNG file to write")->required();
  options.add_option("paths", paths, "Drawings, frame sets and folders")->required()->check(CLI::ExistingPath);
  options.add_option("--background", background, "A drawing to tile behind them")->check(CLI::ExistingFile);
  options.add_option("--zoom", zoom, "Pixels per layout pixel; 1 is game size")->check(CLI::Range(0.05, 16.0));
  CLI11_PARSE(options, argc, argv);

  try {
    // Catches a forgotten output name: with "a.svg b.svg", the drawing a.svg would otherwise be
    // overwritten.
    if (!out.ends_with(".png")) throw std::runtime_error("the first argument is the PNG file to write");
    pack::ContactSheet sheet(zoom);
    if (!background.empty()) {
      const auto tree = pack::SourceTree::Around(background);
      // Only the first picture of the first drawing is tiled.
      sheet.SetBackground(pack::ExpandDrawing(tree, tree.NameOf(background)).front().pictures.front());
    }
    bool allSound = true;
    // Unlike &&, this calls AddPath even after an earlier path has failed, so later drawings still
    // reach the sheet.
    for (const std::string& path : paths) allSound &= AddPath(sheet, path);
    // Reached when a folder has no .svg files, for example; no PNG is written then.
    if (sheet.IsEmpty()) throw std::runtime_error("there is no drawing to show");
    sheet.WritePng(out);
    return allSound ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "talvik-sheet: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
