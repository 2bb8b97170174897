// The cost of one frame of the keyboard race (game logic and physics, every car and zone live), and
// the same once three cars were destroyed and their slow motion is over: the physics step must be
// back at normal, so a real second costs the same number of physics steps as before.
#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"
#include "platform/game.h"

namespace arcade {
namespace {

constexpr int kRaceIndex = 7;
constexpr int kFramesPerLoad = 600;  // well before the first car leaves the course

void loadRace(Engine& e) {
  e.loadNow(kRaceIndex);
  e.runFrames(2);
}

// Five rockets into each of three cars; then the game is let back to full speed.
void destroyThree(Engine& e) {
  GameObject* rocket = e.create("Rocket");
  rocket->tag = "rocket";
  for (const char* car : {"GoldRacer", "GreenRacer", "PurpleRacer"})
    for (int i = 0; i < 5; ++i) e.dispatchTrigger(*e.find(car), *rocket, 0);
  e.runFrames(240);
}

void raceFrames(benchmark::State& state, bool afterDestructions) {
  log::setEcho(false);
  EngineOptions o;
  o.sceneDir = ARCADE_SCENE_DIR;
  Engine e(o);
  e.loadBuildList();
  int frames = 0;
  for (auto _ : state) {
    if (frames++ % kFramesPerLoad == 0) {
      state.PauseTiming();
      loadRace(e);
      if (afterDestructions) destroyThree(e);
      state.ResumeTiming();
    }
    e.frame(1.0 / 60);
  }
  state.counters["physics_steps_per_real_second"] = e.timeScale() / e.fixedDeltaTime();
}

void BM_KeyboardRaceFrame(benchmark::State& state) { raceFrames(state, false); }
void BM_KeyboardRaceFrameAfterThreeDestructions(benchmark::State& state) { raceFrames(state, true); }

BENCHMARK(BM_KeyboardRaceFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyboardRaceFrameAfterThreeDestructions)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace arcade
