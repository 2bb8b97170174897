// Fuzz targets: each feeds one input of arbitrary bytes to a reader the game exposes to files from
// outside. A target returns normally on any input; a crash, a hang or a sanitizer report is a fault.
// They run under libFuzzer (scripts/fuzz) and under the suite's own mutation loop (mutator.h).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace arcade::fuzz {

void sceneReader(const std::uint8_t* data, std::size_t size);   // a scene file, loaded and run two frames
void inputScript(const std::uint8_t* data, std::size_t size);   // an input script
void settingsReader(const std::uint8_t* data, std::size_t size);  // the settings file
void storeLoader(const std::uint8_t* data, std::size_t size);   // the preferences store's file

struct Target {
  const char* name;  // also the corpus folder's name
  void (*run)(const std::uint8_t*, std::size_t);
};
const std::vector<Target>& targets();

// The seed corpus of a target: every scene file (the game's and the tests' fixtures), every input
// script (the tests' and the attract runs'), the settings samples under tests/fuzz/corpus, stores
// written by the game. `sceneDir` and `testDir` locate them.
std::vector<std::string> seeds(const std::string& target, const std::string& sceneDir, const std::string& testDir);

}  // namespace arcade::fuzz
