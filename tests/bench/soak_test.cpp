// The soak run in the suite, short: a few simulated hours instead of scripts/soak's day, with shorter
// visits so every scene comes round several times. Nothing may pile up between visits.
#include <gtest/gtest.h>

#include <cstdlib>

#include "bench/soak/soak_run.h"
#include "platform/game.h"

namespace arcade {
namespace {

struct SoakCase {
  const char* name;
  double hours, minutesPerScene;
  int only;  // -1: the whole build list
};

class Soak : public ::testing::TestWithParam<SoakCase> {};

TEST_P(Soak, NothingGrowsBetweenVisits) {
  log::setEcho(false);
  soak::Options o;
  o.hours = GetParam().hours;
  o.minutesPerScene = GetParam().minutesPerScene;
  o.only = GetParam().only;
  o.sceneDir = ARCADE_SCENE_DIR;
  const soak::Result r = soak::run(o);
  for (const std::string& g : r.grew) ADD_FAILURE() << g;
  EXPECT_TRUE(r.passed);
  registry::resetGlobals();
}

INSTANTIATE_TEST_SUITE_P(Short, Soak, ::testing::Values(
    SoakCase{"EveryScene", 3, 1, -1},
    SoakCase{"RopeMiniGameAgainAndAgain", 2, 0.5, 21}),  // its scene brings the two-player switch
    [](const ::testing::TestParamInfo<SoakCase>& i) { return i.param.name; });

}  // namespace
}  // namespace arcade
