// The cost of a frame: empty, 1,000 idle, 1,000 moving (and turning) components, 500 waiting sequences, and
// movers from 1,000 to 100,000 (the cost per object shows where the objects outgrow the cache); loading a
// 200-object scene.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/engine.h"
#include "platform/game.h"

namespace arcade {
namespace {

// Does nothing every frame: what the engine's call itself costs.
class Idler : public Component {
public:
  int frames = 0;
  void update() override { ++frames; }
};
ARCADE_COMPONENT(Idler) {}

class Mover : public Component {
public:
  void update() override { gameObject()->translate({0.5f * deltaTime(), 0, 0}); }
};
ARCADE_COMPONENT(Mover) {}

// Moves and sets its rotation every frame, as the player controllers do.
class Turner : public Component {
public:
  float heading = 0;
  void update() override {
    gameObject()->translate({0, 0, 0.5f * deltaTime()});
    heading += 30 * deltaTime();
    gameObject()->setRotation(Quat::euler(0, heading, 0));
  }
};
ARCADE_COMPONENT(Turner) {}

class Waiter : public Component {
public:
  Task Loop() {
    for (;;) co_await wait(1);
  }
  void start() override { startCoroutine("Loop"); }
};
ARCADE_COMPONENT(Waiter) { c.sequence("Loop", &Waiter::Loop); }

std::string sceneOf(int n, const char* component) {
  std::string s = R"({"objects": [)";
  for (int i = 0; i < n; ++i) {
    if (i) s += ",";
    s += R"({"name": "O)" + std::to_string(i) + R"(", "position": [0, 0, 0], "shape": "box", "color": [1, 0, 0])";
    if (component) s += std::string(R"(, "components": [{"component": ")") + component + R"("}])";
    s += "}";
  }
  return s + "]}";
}

void frames(benchmark::State& state, int n, const char* component) {
  log::setEcho(false);
  Engine e;
  e.addScene("s", sceneOf(n, component));
  e.loadNow("s");
  e.runFrames(2);
  for (auto _ : state) e.frame(1.0 / 60);
}

void BM_FrameEmpty(benchmark::State& state) { frames(state, 0, nullptr); }
void BM_Frame1000Idlers(benchmark::State& state) { frames(state, 1000, "Idler"); }
void BM_Frame1000Movers(benchmark::State& state) { frames(state, 1000, "Mover"); }
void BM_Frame1000MoversTurning(benchmark::State& state) { frames(state, 1000, "Turner"); }
void BM_Frame500WaitingSequences(benchmark::State& state) { frames(state, 500, "Waiter"); }

// N movers; "per_object" is the frame's cost divided by N, flat while the cost grows linearly.
void BM_FrameMovers(benchmark::State& state) {
  const int n = int(state.range(0));
  frames(state, n, "Mover");
  state.counters["per_object"] =
      benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Load200ObjectScene(benchmark::State& state) {
  log::setEcho(false);
  Engine e;
  e.addScene("s", sceneOf(200, "Mover"));
  e.asset("s");  // parsed once, as the build list's scenes are
  for (auto _ : state) e.loadNow("s");
}

void BM_ParseAndLoad200ObjectScene(benchmark::State& state) {
  log::setEcho(false);
  Engine e;
  std::string text = sceneOf(200, "Mover");
  for (auto _ : state) {
    e.addScene("s", text);
    e.loadNow("s");
  }
}

BENCHMARK(BM_FrameEmpty);
BENCHMARK(BM_Frame1000Idlers);
BENCHMARK(BM_Frame1000Movers);
BENCHMARK(BM_Frame1000MoversTurning);
BENCHMARK(BM_Frame500WaitingSequences);
BENCHMARK(BM_FrameMovers)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load200ObjectScene)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseAndLoad200ObjectScene)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace arcade
