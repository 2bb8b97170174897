// The cost of a frame: empty, 1,000 idle, 1,000 moving (and turning) components, 500 waiting sequences, and
// movers from 1,000 to 100,000 (the cost per object shows where the objects outgrow the cache); loading
// scenes of 200 to 10,000 objects, with the parsed scene kept and parsed anew.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/components/bench_components.h"
#include "platform/engine/engine.h"

namespace arcade {
namespace {

// Builds the scene as JSON text: n boxes named O0, O1 and so on, all at the origin. A null
// component leaves the components list out, and n = 0 gives an empty object list. The component
// name is pasted in unescaped, so it must be a plain registered name.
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

// The time of one iteration divided by n, as "per_object": flat while the cost grows linearly.
void perObject(benchmark::State& state, int n) {
  state.counters["per_object"] =
      benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Setup and two warm-up frames run before the timed loop, which keeps loading and the components'
// start() calls out of the result.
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

// N movers; "per_object" is the frame's cost divided by N.
void BM_FrameMovers(benchmark::State& state) {
  const int n = int(state.range(0));
  frames(state, n, "Mover");
  perObject(state, n);
}

// N idle components: the engine's pass and call alone, per object.
void BM_FrameIdlers(benchmark::State& state) {
  const int n = int(state.range(0));
  frames(state, n, "Idler");
  perObject(state, n);
}

void BM_Load200ObjectScene(benchmark::State& state) {
  log::setEcho(false);
  Engine e;
  e.addScene("s", sceneOf(200, "Mover"));
  e.asset("s");  // parsed once, as the build list's scenes are
  for (auto _ : state) e.loadNow("s");
}

// The text is built once, outside the timing. Handing it to addScene again in each iteration is
// what sets this apart from BM_Load200ObjectScene, which registers it once.
void BM_ParseAndLoad200ObjectScene(benchmark::State& state) {
  log::setEcho(false);
  Engine e;
  std::string text = sceneOf(200, "Mover");
  for (auto _ : state) {
    e.addScene("s", text);
    e.loadNow("s");
  }
}

// Loads of N movers in a row: each removes the last load's objects and builds the scene's anew.
void BM_LoadScene(benchmark::State& state) {
  const int n = int(state.range(0));
  log::setEcho(false);
  Engine e;
  e.addScene("s", sceneOf(n, "Mover"));
  e.asset("s");  // the parsed scene is kept
  for (auto _ : state) e.loadNow("s");
  perObject(state, n);
}

void BM_ParseAndLoadScene(benchmark::State& state) {
  const int n = int(state.range(0));
  log::setEcho(false);
  Engine e;
  std::string text = sceneOf(n, "Mover");
  for (auto _ : state) {
    e.addScene("s", text);
    e.loadNow("s");
  }
  perObject(state, n);
}

BENCHMARK(BM_FrameEmpty);
BENCHMARK(BM_Frame1000Idlers);
BENCHMARK(BM_Frame1000Movers);
BENCHMARK(BM_Frame1000MoversTurning);
BENCHMARK(BM_Frame500WaitingSequences);
BENCHMARK(BM_FrameMovers)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameIdlers)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load200ObjectScene)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseAndLoad200ObjectScene)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadScene)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseAndLoadScene)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace arcade
