#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A sound recipe, read into a flat list of what sounds when. docs/assets.md describes the source format.
namespace pack {

// One synthesised wave under an envelope. Times are in seconds.
struct Tone {
  std::string wave;     // The arguments of sox's synth effect, after the length.
  std::string effects;  // The sox effects that shape it.
  double start = 0;
  double length = 0;
  double attack = 0.003;
  double decay = 2;  // The power by which it dies away over its length: 0 holds, 1 is a straight line, 4 is a pluck.
  double decibels = 0;
};

struct Recipe {
  std::vector<Tone> tones;
  std::string master;                 // The sox effects on the mix.
  double loudness = -20;              // Of the loudest moment, in decibels below full scale.
  std::optional<double> loopSeconds;  // What rings on past this length wraps round to the start.
};

// Throws a SourceError that names the file and the line.
Recipe ParseRecipe(const std::string& file, std::string_view text);

}  // namespace pack
