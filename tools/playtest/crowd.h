#pragma once

#include <cstdint>
#include <string>

#include "playtest/headless_game.h"

// The benchmark of a crowded battle: a real run of the hardest level, kept at so many live enemies of its last wave
// around a circling hero, who cannot die or level up and has five weapons at their top level.
namespace playtest {

struct CrowdPlan {
  int enemies = 2000;
  int frames = 1800;
  double gatherSeconds = 30;  // Played before the first timed frame, so that the crowd has closed in on the hero.
  std::string shot;           // A file for the last frame's picture, if one is wanted.
};

// Times are those of whole frames, from the spawns that replace the dead to the finished draw list.
struct CrowdReport {
  std::string Json() const;

  int enemies = 0;  // The fewest that any frame began with.
  int frames = 0;
  double medianMs = 0;
  double p99Ms = 0;
  double worstMs = 0;
  int batches = 0;    // The most of any frame.
  int quads = 0;      // Likewise.
  double peakMb = 0;  // Of the process's resident memory.

  // What shows that two builds played the same crowd: the number of the first timed frame, the kills of the timed
  // frames, and a digest of the last one's draw list.
  std::int64_t firstFrame = 0;
  int kills = 0;
  std::string lastFrame;
};

// The setup's save is replaced. A run that does not go on to the last frame throws Failure.
CrowdReport MeasureCrowd(Setup setup, const CrowdPlan& plan);

}  // namespace playtest
