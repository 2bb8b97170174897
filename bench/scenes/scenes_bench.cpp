// The cost of every scene of the build list: one frame held in the scene, a load once its file has
// been read (parsed assets kept), a first load that parses it, and the parse of its files alone. Registered from build.json, so a
// scene that joins the list is measured without touching this file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/files/files.h"
#include "platform/base/log.h"
#include "platform/objects/registry.h"

namespace arcade {
namespace {

std::vector<std::string> buildList() {
  std::ifstream in(std::string(ARCADE_SCENE_DIR) + "/build.json");
  std::vector<std::string> names;
  try {
    nlohmann::json list = nlohmann::json::parse(in);
    for (auto& n : list.at("scenes")) names.push_back(n.get<std::string>());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cannot read the build list: %s\n", e.what());
  }
  return names;
}

std::unique_ptr<Engine> freshEngine() {
  log::setEcho(false);
  registry::resetGlobals();
  EngineOptions o;
  o.sceneDir = ARCADE_SCENE_DIR;
  auto e = std::make_unique<Engine>(o);
  e->loadBuildList();
  return e;
}

// Frames in the scene after it settled. A scene that moves on (its clock ran out, a win) is loaded
// again outside the timing, so every measured frame is one of this scene.
void frameIn(benchmark::State& state, int index) {
  auto e = freshEngine();
  auto enter = [&] {
    if (!e->loadNow(index)) return false;
    e->runFrames(30);
    return true;
  };
  if (!enter()) {
    state.SkipWithError("the scene does not load");
    return;
  }
  for (auto _ : state) {
    e->frame(1.0 / 60);
    if (e->activeIndex() != index || e->frameCount() % 3000 == 0) {
      state.PauseTiming();
      enter();
      state.ResumeTiming();
    }
  }
}

void loadOf(benchmark::State& state, int index) {
  auto e = freshEngine();
  if (!e->loadNow(index)) {
    state.SkipWithError("the scene does not load");
    return;
  }
  for (auto _ : state) e->loadNow(index);
  // Loads in a row keep no more than loads with a frame between: the count stays the scene's own.
  state.counters["objects"] = double(e->objects().size());
}

// A fresh engine each time: nothing of the scene or its included parts has been parsed yet.
void firstLoadOf(benchmark::State& state, int index) {
  std::unique_ptr<Engine> e;
  for (auto _ : state) {
    state.PauseTiming();
    e.reset();
    e = freshEngine();
    state.ResumeTiming();
    if (!e->loadNow(index)) {
      state.SkipWithError("the scene does not load");
      return;
    }
  }
}

// Reading and parsing the scene's file and its included parts alone, nothing built: the share of a
// first load that is the file's.
void parseOf(benchmark::State& state, const std::string& name) {
  const std::string dir = ARCADE_SCENE_DIR;
  auto part = [&](const std::string& rel) { return readFile(dir + "/" + rel); };
  for (auto _ : state) {
    auto text = readFile(dir + "/" + name + ".json");
    std::string error;
    auto asset = text ? parseScene(name, "scenes/" + name + ".json", *text, part, error) : nullptr;
    if (!asset) {
      state.SkipWithError(("the scene does not parse: " + error).c_str());
      return;
    }
    benchmark::DoNotOptimize(asset.get());
  }
}

const bool registered = [] {
  auto names = buildList();
  for (size_t i = 0; i < names.size(); ++i) {
    int index = int(i);
    std::string tag = std::to_string(i) + "_" + names[i];
    benchmark::RegisterBenchmark(("BM_SceneFrame/" + tag).c_str(), frameIn, index)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("BM_SceneLoad/" + tag).c_str(), loadOf, index)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("BM_SceneFirstLoad/" + tag).c_str(), firstLoadOf, index)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("BM_SceneParse/" + tag).c_str(), parseOf, names[i])->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
}  // namespace arcade
