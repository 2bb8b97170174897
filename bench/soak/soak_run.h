// The soak run: every scene of the build list cycled headless for a long stretch of simulated play,
// with keys pressed as a player would, to show that memory and object counts stay flat.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace arcade::soak {

struct Options {
  double hours = 24, minutesPerScene = 5, fps = 60;
  int only = -1;             // a build index to load again and again; -1: the whole build list in turn
  std::string sceneDir;
  std::FILE* out = nullptr;  // the hourly table and the verdict; null: nothing printed
};

struct Result {
  bool passed = false;
  double baselineMb = 0, endMb = 0;  // resident memory once every scene was visited (or after an hour), and at the end
  std::vector<std::string> grew;     // one line for each count that grew, in plain words
};

// The baseline is taken after the first round through the build list, not earlier: a scene's first
// visit fills caches (its asset, synthesised sounds) that later visits reuse. From then on the memory
// may rise by at most 10 %, the most objects a scene holds by at most a tenth of its most in the
// first round (play differs between visits), and the objects kept across loads not at all.
Result run(const Options& options);

}  // namespace arcade::soak
