/*
 * Runs a text script against a HeadlessGame, line by line. RunScript wraps each line in Words,
 * which strips the comment and hands out arguments from the front, and Interpreter looks up the
 * first word and calls the matching method. Each method takes its own arguments, and what is left
 * over afterwards is an error. Anything thrown on the way is rethrown as a Failure with the line's
 * number and text, which ends the script.
 */
#include "playtest/script.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <map>

#include <fmt/core.h>

#include "engine/core/parse.h"

namespace playtest {
namespace {

// The carriage return is among them so that scripts with Windows line ends work.
constexpr std::string_view kBlanks = " \t\r";

// The words of one line, taken from the front.
class Words {
 public:
  // A "#" at the start of a word begins a comment.
  explicit Words(std::string_view line) : _rest(line) {
    // "tap A#1 # go" is cut to "tap A#1 ", since the first # stands inside a word. After a cut,
    // the search starts past the end and the loop is over.
    for (std::size_t at = 0; (at = _rest.find('#', at)) != std::string_view::npos; ++at) {
      if (at == 0 || kBlanks.find(_rest[at - 1]) != std::string_view::npos) _rest = _rest.substr(0, at);
    }
    _rest = engine::Trimmed(_rest, kBlanks);
  }

  bool IsEmpty() const { return _rest.empty(); }

  std::string Next() { return Take(_rest.substr(0, _rest.find_first_of(kBlanks))); }
  std::string Rest() { return Take(_rest); }

  double Number() {
    const std::string word = Next();
    const std::optional<double> number = engine::ToNumber<double>(word);
    // Text such as "inf" or "nan" may parse as a double, but is no use as a time or a direction.
    if (!number || !std::isfinite(*number)) throw Failure(word + " is no number");
    return *number;
  }

  // Scripts give times in milliseconds: "wait 1500" waits 1.5 seconds.
  double Seconds() { return Number() / 1000; }

 private:
  // `front` is a view of the line's text, which Skip leaves alone, so it can still be copied after
  // _rest has moved on.
  std::string Take(std::string_view front) {
    if (front.empty()) throw Failure("an argument is missing");
    Skip(front.size());
    return std::string(front);
  }

  void Skip(std::size_t count) { _rest.remove_prefix(std::min(_rest.find_first_not_of(kBlanks, count), _rest.size())); }

  // Only a view: the line that it was made from has to outlive this object.
  std::string_view _rest;
};

class Interpreter {
 public:
  Interpreter(HeadlessGame& game, std::ostream& out) : _game(game), _out(out) {}

  void Run(Words words) {
    static const std::map<std::string, void (Interpreter::*)(Words&)> kCommands{
        {"wait", &Interpreter::Wait},     {"until", &Interpreter::Until}, {"tap", &Interpreter::Tap},
        {"stick", &Interpreter::Stick},   {"type", &Interpreter::Type},   {"read", &Interpreter::Read},
        {"expect", &Interpreter::Expect}, {"shot", &Interpreter::Shot},   {"save", &Interpreter::Save},
        {"quit", &Interpreter::Quit}};
    if (words.IsEmpty()) return;
    const auto command = kCommands.find(words.Next());
    if (command == kCommands.end()) throw Failure("unknown command");
    (this->*command->second)(words);
    // Checked once the command has run, so its effect has already taken place when this throws.
    if (!words.IsEmpty()) throw Failure("too many arguments");
  }

 private:
  void Wait(Words& words) { _game.Wait(words.Seconds()); }
  void Until(Words& words) { _game.Until(words.Rest()); }
  void Tap(Words& words) { _game.Tap(words.Rest()); }
  void Type(Words& words) { _game.Type(words.Rest()); }
  // std::endl flushes, so a program that drives the script through pipes gets each answer at once.
  void Read(Words& words) { _out << _game.Read(words.Rest()) << std::endl; }
  void Shot(Words& words) { _game.Shot(words.Rest()); }
  void Quit(Words&) { _game.Quit(); }

  void Stick(Words& words) {
    // Braces evaluate from left to right, so the first number is x. All arguments are read before
    // the stick is touched.
    const engine::Vec2 direction{words.Number(), words.Number()};
    const double seconds = words.Seconds();
    _game.HoldStick(direction);
    _game.Wait(seconds);
    _game.ReleaseStick();
    // Lifting the finger acts in the next frame, so that frame is run before the next command.
    _game.RunFrame();
  }

  void Expect(Words& words) {
    // The path is a single word here, as the rest of the line, blanks included, is the text to
    // look for.
    const std::string text = _game.Read(words.Next());
    if (text.find(words.Rest()) == std::string::npos) throw Failure(fmt::format("it reads \"{}\"", text));
  }

  void Save(Words& words) {
    std::ofstream file(words.Rest());
    // The flush brings a write error out here, while it can still be reported; a file that did not
    // open fails too.
    if (!(file << _game.StoredSave() << std::flush)) throw Failure("the file cannot be written");
  }

  HeadlessGame& _game;
  std::ostream& _out;
};

}  // namespace

void RunScript(HeadlessGame& game, std::istream& script, std::ostream& out) {
  Interpreter interpreter(game, out);
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      interpreter.Run(Words(line));
    } catch (const std::exception& error) {
      throw Failure(fmt::format("line {}: {}: {}", number, line, error.what()));
    }
  }
}

}  // namespace playtest
