/*
 * Reads a recipe line by line and flattens its layers and tracks into tones with absolute start
 * times. Voices and phrases are only stored; a track looks them up, writes out its steps and has
 * Play add one tone for each layer of each note. Lines take effect in order, so a step, voice or
 * phrase must stand above the track that uses it. Faults carry the file and line through _where,
 * which Read sets before each line.
 */
#include "pack/sound/recipe.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "drawing/expression.h"
#include "drawing/source_error.h"
#include "drawing/text.h"
#include "engine/core/parse.h"

namespace pack {
namespace {

using Steps = std::vector<std::string>;

constexpr double kConcertPitchHz = 440;  // A4.
constexpr int kSemitonesPerOctave = 12;

// One layer of an instrument. Its wave and effects still hold expressions of the note's pitch.
struct VoiceLayer {
  Tone tone;           // With no length of its own, it is as long as the note.
  double release = 0;  // Seconds that it rings on after the note.
};

// Good for one Read, which moves the recipe out. It refers to the file name without copying it, so
// the name must outlive the reader.
class RecipeReader {
 public:
  explicit RecipeReader(const std::string& file) : _file(file) {}

  Recipe Read(std::string_view text) {
    int number = 0;
    for (const std::string_view line : engine::Split(text, '\n')) {
      _where = fmt::format("{}:{}", _file, ++number);
      // A sharp sign inside a word belongs to a note.
      if (!line.starts_with('#')) ReadLine(line.substr(0, line.find(" #")));
    }
    // Voices and phrases that no track plays make no tones, so a recipe of nothing else ends here
    // too.
    if (_recipe.tones.empty()) throw SourceError(_file, "makes no sound");
    return std::move(_recipe);
  }

 private:
  void ReadLine(std::string_view line) {
    const auto [headText, body] = Cut(line, ':');
    const std::vector<std::string> head = Words(headText);
    if (head.empty()) return;
    const std::string& command = head[0];
    if (command == "layer") {
      const VoiceLayer layer = ReadLayer({head.begin() + 1, head.end()}, body);
      // A layer outside a voice has no note to take its length from.
      if (layer.tone.length <= 0) Fail("a layer needs a length");
      _recipe.tones.push_back(layer.tone);
    } else if (command == "voice" && head.size() >= 2) {
      // Lines that repeat a voice's name stack further layers, which sound together.
      _voices[head[1]].push_back(ReadLayer({head.begin() + 2, head.end()}, body));
    } else if (command == "phrase" && head.size() == 2) {
      const Steps steps = ReadSteps(body);
      // Lines that repeat a phrase's name continue it, so a long phrase can be spread over
      // several.
      _phrases[head[1]].insert(_phrases[head[1]].end(), steps.begin(), steps.end());
    } else if (command == "track" && head.size() == 2) {
      ReadTrack(head[1], ReadSteps(body));
    } else if (command == "master" && head.size() == 1) {
      _recipe.master = body;
    } else if (command == "step" && head.size() == 2) {
      _stepSeconds = Number(head[1]);
    } else if (command == "loop" && head.size() == 2) {
      _loopSteps = static_cast<std::size_t>(Number(head[1]));
      // Uses the step as it is now; a later step line does not change the loop.
      _recipe.loopSeconds = _stepSeconds * static_cast<double>(_loopSteps);
      if (_recipe.loopSeconds <= 0) Fail("a loop needs a step and a number of steps");
    } else if (command == "loudness" && head.size() == 2) {
      _recipe.loudness = Number(head[1]);
    } else {
      Fail(fmt::format("cannot make sense of \"{}\"", headText));
    }
  }

  VoiceLayer ReadLayer(const std::vector<std::string>& options, std::string_view body) const {
    VoiceLayer layer;
    Tone& tone = layer.tone;
    std::tie(tone.wave, tone.effects) = Cut(body, '>');
    // Maps each option to the field it sets, so that one loop can read and check them all. The
    // pointers lead into the local layer and serve only within this call.
    const std::map<std::string_view, double*> fields = {{"at", &tone.start},      {"length", &tone.length},
                                                        {"attack", &tone.attack}, {"decay", &tone.decay},
                                                        {"db", &tone.decibels},   {"release", &layer.release}};
    for (const std::string& option : options) {
      const auto [name, value] = Cut(option, '=');
      if (!fields.contains(name)) Fail(fmt::format("unknown option \"{}\"", name));
      *fields.at(name) = Number(value);
      // Decibels are relative to full scale, so a negative value is ordinary there.
      if (name != "db" && *fields.at(name) < 0) Fail(fmt::format("{} cannot be negative", name));
    }
    return layer;
  }

  // Writes phrases out and leaves bar lines out.
  Steps ReadSteps(std::string_view body) const {
    Steps steps;
    for (const std::string& word : Words(body)) {
      if (word == "|") continue;
      const auto [name, times] = Cut(word, '*');
      const auto phrase = _phrases.find(name);
      // A word that names no phrase stands for itself, be it a note, a rest or a hold, and is
      // checked only when a track plays it. Stored phrases are already written out, so one level
      // of lookup is enough.
      const Steps once = phrase == _phrases.end() ? Steps{name} : phrase->second;
      // Counts down by 1 while anything is left, so 2.5 repeats three times and 0 leaves the word
      // out.
      for (double left = times.empty() ? 1 : Number(times); left > 0; --left) {
        steps.insert(steps.end(), once.begin(), once.end());
      }
    }
    return steps;
  }

  void ReadTrack(const std::string& voice, const Steps& steps) {
    if (!_voices.contains(voice)) Fail(fmt::format("unknown voice \"{}\"", voice));
    if (_stepSeconds <= 0) Fail("a track needs a step before it");
    // Applies only if the loop line came before the track.
    if (_loopSteps && steps.size() != _loopSteps) {
      Fail(fmt::format("the track has {} steps and the loop {}", steps.size(), _loopSteps));
    }
    // Each pass takes one note with the "-" steps that hold it. With a step of 0.25, "A4 - - ."
    // plays A4 from 0 for 0.75 seconds, then rests. A "-" at the very start holds nothing and
    // fails in Hertz.
    for (auto step = steps.begin(); step != steps.end();) {
      const auto next = std::find_if(step + 1, steps.end(), [](const std::string& word) { return word != "-"; });
      const double start = _stepSeconds * static_cast<double>(step - steps.begin());
      const double length = _stepSeconds * static_cast<double>(next - step);
      if (*step != ".") {
        // Notes joined by "+" form a chord: they share start and length.
        for (const std::string_view note : engine::Split(*step, '+')) {
          Play(_voices.at(voice), Hertz(note), start, length);
        }
      }
      step = next;
    }
  }

  void Play(const std::vector<VoiceLayer>& voice, double hertz, double start, double length) {
    // Copies each layer, so that the voice keeps its expressions for the next note.
    for (auto [tone, release] : voice) {
      tone.wave = Substitute(_where, tone.wave, {{"hz", hertz}});
      tone.effects = Substitute(_where, tone.effects, {{"hz", hertz}});
      // The layer's own start is an offset from the note's.
      tone.start += start;
      if (tone.length == 0) tone.length = length + release;
      _recipe.tones.push_back(std::move(tone));
    }
  }

  // Counts semitones from A4. In C4, C lies 9 below A, which gives 440 * 2^(-9/12), about 261.6
  // Hz; Bb3 lies 1 above A3, about 233.1 Hz.
  double Hertz(std::string_view note) const {
    if (note == "x") return kConcertPitchHz;
    // A key's position is its distance from C in semitones, with spaces for the black keys: C is
    // 0, E 4, F 5 and A 9.
    constexpr std::string_view kKeyboard = "C D EF G A B";
    // A note needs at least a letter and an octave; the check on size also guards the reads of its
    // first two characters.
    const std::size_t key = note.size() < 2 ? kKeyboard.npos : kKeyboard.find(note[0]);
    if (key == kKeyboard.npos) Fail(fmt::format("\"{}\" is no note and no phrase", note));
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    const double octave = Number(note.substr(accidental ? 2 : 1));
    const int fromA = static_cast<int>(key) + accidental - static_cast<int>(kKeyboard.find('A'));
    return kConcertPitchHz * std::exp2(octave - 4 + static_cast<double>(fromA) / kSemitonesPerOctave);
  }

  double Number(std::string_view text) const {
    const std::optional<double> value = engine::ToNumber<double>(text);
    if (!value) Fail(fmt::format("\"{}\" is no number", text));
    return *value;
  }

  [[noreturn]] void Fail(const std::string& problem) const { throw SourceError(_where, problem); }

  const std::string& _file;
  std::string _where;  // The file and the line being read.
  Recipe _recipe;
  std::map<std::string, std::vector<VoiceLayer>> _voices;
  std::map<std::string, Steps> _phrases;
  double _stepSeconds = 0;
  // 0 while no loop has been set, which turns off the check in ReadTrack.
  std::size_t _loopSteps = 0;
};

}  // namespace

Recipe ParseRecipe(const std::string& file, std::string_view text) { return RecipeReader(file).Read(text); }

}  // namespace pack
