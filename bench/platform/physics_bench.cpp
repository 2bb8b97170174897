// Benchmarks for one physics step: 200 moving bodies and 50 triggers, flying about a closed room,
// and the same bodies resting on a floor (every body touching, many inside triggers); a long row of
// still triggers, made in order or shuffled; fast bodies against slow ones; a frame with triggers
// riding an animated track.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/game.h"

namespace arcade {
namespace {

// Counts the contact calls, so the cost of making them is measured with the step.
class BenchContacts : public Component {
public:
  static inline long calls = 0;
  void onTriggerEnter(GameObject&) override { ++calls; }
  void onTriggerStay(GameObject&) override { ++calls; }
  void onTriggerExit(GameObject&) override { ++calls; }
  void onCollisionEnter(const Collision&) override { ++calls; }
  void onCollisionStay(const Collision&) override { ++calls; }
  void onCollisionExit(const Collision&) override { ++calls; }
};
ARCADE_COMPONENT(BenchContacts) {}

struct Dice {
  uint32_t s = 12345;
  float next(float lo, float hi) {
    s = s * 1664525u + 1013904223u;
    return lo + (hi - lo) * float(s >> 8) / float(1u << 24);
  }
};

std::string vec(float x, float y, float z) {
  return "[" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + "]";
}

std::string box(const std::string& name, Vec3 p, Vec3 size, const std::string& extra = "") {
  return R"({"name": ")" + name + R"(", "position": )" + vec(p.x, p.y, p.z) +
         R"(, "collider": {"type": "box", "size": )" + vec(size.x, size.y, size.z) + extra + "}}";
}

// A room 24 × 8 × 24 with bouncy walls, 200 bodies of the three shapes and 50 trigger boxes.
std::string room(bool flying) {
  Dice d;
  const char* wall = R"(, "friction": 0, "bounciness": 1)";
  std::string objects = box("Floor", {0, -0.5f, 0}, {24, 1, 24}, wall) + "," + box("Roof", {0, 8.5f, 0}, {24, 1, 24}, wall) +
                        "," + box("East", {12.5f, 4, 0}, {1, 8, 24}, wall) + "," + box("West", {-12.5f, 4, 0}, {1, 8, 24}, wall) +
                        "," + box("North", {0, 4, 12.5f}, {24, 8, 1}, wall) + "," + box("South", {0, 4, -12.5f}, {24, 8, 1}, wall);
  const char* shapes[] = {R"("type": "sphere", "radius": 0.3)", R"("type": "box", "size": [0.5, 0.5, 0.5])",
                          R"("type": "capsule", "radius": 0.25, "height": 1)"};
  for (int i = 0; i < 200; ++i) {
    float x = -10 + float(i % 20) * 1.05f, z = -10 + float(i / 20) * 2.1f;
    float y = flying ? d.next(1, 7) : 0.6f;
    objects += R"(, {"name": "Body)" + std::to_string(i) + R"(", "position": )" + vec(x, y, z) +
               R"(, "collider": {)" + shapes[i % 3] + (flying ? R"(, "friction": 0, "bounciness": 1)" : "") +
               R"(}, "body": {"gravity": )" + (flying ? "false" : "true") +
               R"(, "freezeRotation": [true, true, true]}, "components": [{"component": "BenchContacts"}]})";
  }
  for (int i = 0; i < 50; ++i)
    objects += "," + box("Zone" + std::to_string(i), {d.next(-10, 10), flying ? d.next(1, 7) : 0.5f, d.next(-10, 10)},
                         {2, 2, 2}, R"(, "trigger": true)");
  return R"({"objects": [)" + objects + "]}";
}

void stepRoom(benchmark::State& state, bool flying) {
  log::setEcho(false);
  Engine e;
  e.addScene("room", room(flying));
  if (!e.loadNow("room")) {
    state.SkipWithError("the room scene does not load");
    return;
  }
  if (flying) {
    Dice d;
    for (int i = 0; i < 200; ++i)
      e.find("Body" + std::to_string(i))->body->setVelocity({d.next(-4, 4), d.next(-4, 4), d.next(-4, 4)});
  }
  e.runFrames(50, 50);  // settle: contacts and trigger overlaps in their steady state
  BenchContacts::calls = 0;
  for (auto _ : state) e.dispatchContacts(e.physics().step(e.fixedDeltaTime()));
  state.counters["calls/step"] = benchmark::Counter(double(BenchContacts::calls), benchmark::Counter::kAvgIterations);
}

void BM_PhysicsStepFlyingBodies(benchmark::State& state) { stepRoom(state, true); }
void BM_PhysicsStepRestingBodies(benchmark::State& state) { stepRoom(state, false); }
BENCHMARK(BM_PhysicsStepFlyingBodies)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepRestingBodies)->Unit(benchmark::kMicrosecond);

// Still trigger boxes (1,024 unless asked) side by side along a floor, each just touching the next,
// and eight bodies resting in them. Made in row order or shuffled: the cost must not depend on it.
std::string triggerRow(bool shuffled, int n = 1024) {
  std::vector<int> order(size_t(n), 0);
  for (int i = 0; i < n; ++i) order[size_t(i)] = i;
  if (shuffled) {
    Dice d;
    for (size_t i = order.size() - 1; i > 0; --i) std::swap(order[i], order[size_t(d.next(0, float(i + 1))) % (i + 1)]);
  }
  std::string objects = box("Floor", {float(n) / 2, -0.5f, 0}, {float(n) + 76, 1, 4});
  for (int i : order)
    objects += "," + box("Zone" + std::to_string(i), {float(i) + 0.5f, 0.5f, 0}, {1, 1, 1}, R"(, "trigger": true)");
  for (int i = 0; i < 8; ++i)
    objects += R"(, {"name": "Body)" + std::to_string(i) + R"(", "position": )" + vec(float(i) * float(n / 16) + 0.5f, 0.3f, 0) +
               R"(, "collider": {"type": "sphere", "radius": 0.3}, "body": {}, "components": [{"component": "BenchContacts"}]})";
  return R"({"objects": [)" + objects + "]}";
}

void BM_PhysicsStepStillTriggerRow(benchmark::State& state) {
  log::setEcho(false);
  Engine e;
  e.addScene("row", triggerRow(state.range(0) != 0));
  if (!e.loadNow("row")) {
    state.SkipWithError("the row scene does not load");
    return;
  }
  e.runFrames(50, 50);
  BenchContacts::calls = 0;
  for (auto _ : state) e.dispatchContacts(e.physics().step(e.fixedDeltaTime()));
  state.counters["calls/step"] = benchmark::Counter(double(BenchContacts::calls), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsStepStillTriggerRow)->ArgName("shuffled")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The row at 1,024 and 4,096 triggers, in order and shuffled: "per_trigger" stays flat while a step
// grows linearly in the triggers, in either order.
void BM_PhysicsStepStillTriggers(benchmark::State& state) {
  const int n = int(state.range(0));
  log::setEcho(false);
  Engine e;
  e.addScene("row", triggerRow(state.range(1) != 0, n));
  if (!e.loadNow("row")) {
    state.SkipWithError("the row scene does not load");
    return;
  }
  e.runFrames(50, 50);
  for (auto _ : state) e.dispatchContacts(e.physics().step(e.fixedDeltaTime()));
  state.counters["per_trigger"] =
      benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PhysicsStepStillTriggers)
    ->ArgNames({"triggers", "shuffled"})
    ->Args({1024, 0})
    ->Args({1024, 1})
    ->Args({4096, 0})
    ->Args({4096, 1})
    ->Unit(benchmark::kMicrosecond);

// 1,000 weightless bodies flying side by side through a wall of triggers, at a speed that carries
// them further than their own size in one step (fast) or well under it (slow). The bodies are put
// back at the start outside the timing before they leave the triggers' reach.
void BM_PhysicsStepBodiesAtSpeed(benchmark::State& state) {
  log::setEcho(false);
  float speed = float(state.range(0));
  std::string objects;
  for (int i = 0; i < 40; ++i)
    objects += std::string(i ? "," : "") + box("Gate" + std::to_string(i), {float(i) * 5, 0, 0}, {0.2f, 80, 80}, R"(, "trigger": true)");
  for (int i = 0; i < 1000; ++i)
    objects += R"(, {"name": "Body)" + std::to_string(i) + R"(", "position": )" +
               vec(-1, float(i % 25) * 2 - 24, float(i / 25) * 2 - 40) +
               R"(, "collider": {"type": "sphere", "radius": 0.3}, "body": {"gravity": false, "freezeRotation": true}})";
  Engine e;
  e.addScene("gates", R"({"objects": [)" + objects + "]}");
  if (!e.loadNow("gates")) {
    state.SkipWithError("the gates scene does not load");
    return;
  }
  std::vector<GameObject*> bodies;
  for (int i = 0; i < 1000; ++i) bodies.push_back(e.find("Body" + std::to_string(i)));
  auto launch = [&] {
    for (GameObject* b : bodies) {
      b->setPosition({-1, b->position().y, b->position().z});
      b->body->setVelocity({speed, 0, 0});
    }
  };
  launch();
  int steps = 0, perRun = int(190 / (speed * e.fixedDeltaTime()));
  for (auto _ : state) {
    e.dispatchContacts(e.physics().step(e.fixedDeltaTime()));
    if (++steps % perRun == 0) {
      state.PauseTiming();
      launch();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_PhysicsStepBodiesAtSpeed)->ArgName("speed")->Arg(2)->Arg(100)->Unit(benchmark::kMicrosecond);

// A frame of a track that slides to and fro under a rolling ball, carrying 63 trigger blocks (spikes
// and coins) and 40 still ones beside it: the colliders riding the track move every step, the others
// never do.
void BM_FrameTriggersRidingATrack(benchmark::State& state) {
  log::setEcho(false);
  std::string riders;
  for (int i = 0; i < 63; ++i)
    riders += std::string(i ? "," : "") + box("Rider" + std::to_string(i), {float(i % 21) * 1.5f - 15, 0.5f, float(i / 21) * 1.5f - 1.5f},
                                              {0.6f, 0.6f, 0.6f}, R"(, "trigger": true)");
  std::string objects = box("Floor", {0, -0.5f, 0}, {60, 1, 8}) +
                        R"(, {"name": "Track", "animation": {"default": "slide", "states": {"slide": {"length": 4, "loop": true,
                              "keys": [{"t": 0}, {"t": 2, "offset": [8, 0, 0]}, {"t": 4}]}}}, "children": [)" + riders + "]}";
  for (int i = 0; i < 40; ++i)
    objects += "," + box("Still" + std::to_string(i), {float(i) * 1.5f - 30, 0.5f, 3.5f}, {0.6f, 0.6f, 0.6f}, R"(, "trigger": true)");
  objects += R"(, {"name": "Ball", "position": [0, 0.4, 0], "collider": {"type": "sphere", "radius": 0.4}, "body": {},
                   "components": [{"component": "BenchContacts"}]})";
  Engine e;
  e.addScene("track", R"({"objects": [)" + objects + "]}");
  if (!e.loadNow("track")) {
    state.SkipWithError("the track scene does not load");
    return;
  }
  e.runFrames(30);
  for (auto _ : state) e.frame(1.0 / 60);
}
BENCHMARK(BM_FrameTriggersRidingATrack)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace arcade
