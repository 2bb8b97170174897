// The headless runner with the benchmarks' components: a whole process running a fixture scene of
// many copies of one component for a number of frames, so the frame's cost is timed from outside,
// start-up and all (scripts/headless-times takes the difference of a long run and a one-frame run).
#include "platform/runner/runner.h"

int main(int argc, char** argv) {
  return arcade::runMain(argc, argv, {.title = "Coin-op Arcade frame measurement", .dataFolder = "coinop-arcade-bench"});
}
