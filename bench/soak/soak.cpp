// The soak run's command line:
//
//   arcade_soak [--hours 24] [--minutes-per-scene 5] [--fps 60] [--scene N]
//
// Prints the resident memory and the record sizes every simulated hour; exits 1 when a memory or
// object count grew (bench/soak/soak_run.h says how much counts as growing).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/soak/soak_run.h"
#include "platform/game.h"

int main(int argc, char** argv) {
  arcade::soak::Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    double v = std::atof(argv[i + 1]);
    if (a == "--hours") o.hours = v;
    else if (a == "--minutes-per-scene") o.minutesPerScene = v;
    else if (a == "--fps") o.fps = v;
    else if (a == "--scene") o.only = int(v);
    else { std::fprintf(stderr, "usage: arcade_soak [--hours H] [--minutes-per-scene M] [--fps F] [--scene N]\n"); return 2; }
  }
  arcade::log::setEcho(false);
  o.sceneDir = ARCADE_SCENE_DIR;
  o.out = stdout;
  return arcade::soak::run(o).passed ? 0 : 1;
}
