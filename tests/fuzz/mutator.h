// A small mutation loop for the fuzz targets, deterministic for a seed: the suite runs it on a
// fixed budget; scripts/fuzz runs it (or libFuzzer) for as long as asked.
#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace arcade::fuzz {

class Mutator {
public:
  // `json`: half the inputs are changed as JSON values (numbers, strings, lists, nesting) and stay
  // well-formed, so they get past the parser into the checks behind it.
  Mutator(std::vector<std::string> seeds, std::uint64_t seed, bool json = false)
      : seeds_(std::move(seeds)), rng_(seed), json_(json) {}
  // A seed changed by one to eight mutations: bit flips, byte and token insertions, deletions,
  // repeats, and splices with another seed.
  std::string next();

private:
  std::size_t below(std::size_t n) { return n ? std::size_t(rng_() % n) : 0; }
  void mutateOnce(std::string& s);
  bool mutateJson(std::string& s);
  std::vector<std::string> seeds_;
  std::mt19937_64 rng_;
  bool json_ = false;
};

}  // namespace arcade::fuzz
