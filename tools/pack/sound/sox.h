#pragma once

#include <string>
#include <vector>

// Runs the sox program on mono samples. Its noise is repeatable, so equal arguments give equal samples. Failures throw
// a SourceError with the file and what sox said.
namespace pack {

using Samples = std::vector<float>;

inline constexpr int kSampleRate = 44'100;

Samples Synthesise(const std::string& file, double seconds, const std::string& wave, const std::string& effects);
Samples ApplyEffects(const std::string& file, const Samples& samples, const std::string& effects);

}  // namespace pack
