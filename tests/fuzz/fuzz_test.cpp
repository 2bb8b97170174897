// The fuzz targets in the suite: the seed corpus replayed, then a fixed, seeded budget of mutations
// (a few seconds in all). ARCADE_FUZZ_SECONDS runs each target's mutation loop that long instead;
// scripts/fuzz does that under AddressSanitizer and UndefinedBehaviorSanitizer, or runs libFuzzer.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "tests/fuzz/mutator.h"
#include "tests/fuzz/targets.h"

namespace arcade::fuzz {
namespace {

class Fuzz : public ::testing::TestWithParam<Target> {};

TEST_P(Fuzz, SeedsAndMutationsRunWithoutAFault) {
  const Target& t = GetParam();
  std::vector<std::string> corpus = seeds(t.name, ARCADE_SCENE_DIR, ARCADE_TEST_DIR);
  ASSERT_FALSE(corpus.empty()) << "no seeds for " << t.name;
  for (const std::string& s : corpus) t.run(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());

  const char* env = std::getenv("ARCADE_FUZZ_SECONDS");
  const double seconds = env ? std::atof(env) : 0;
  // The store target opens a database per input: fewer of those keep the budget even.
  const int budget = std::string(t.name) == "store" ? 300 : std::string(t.name) == "scene" ? 1500 : 20000;
  Mutator m(corpus, 17, std::string(t.name) == "scene");
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (long i = 0; seconds > 0 ? std::chrono::steady_clock::now() < until : i < budget; ++i) {
    const std::string input = m.next();
    t.run(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, Fuzz, ::testing::ValuesIn(targets()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace arcade::fuzz
