// What laying a scene's UI out costs: a fresh arrangement (a new window size, a panel opening) and a
// frame in which nothing moved, for the densest stage HUD and the menu, on a phone and on a desktop;
// and the menu made a page that scrolls (a 400 dpi phone upright, a touch screen across).
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/engine/engine.h"
#include "platform/base/log.h"
#include "platform/objects/registry.h"
#include "platform/engine/ui_pointer.h"

namespace arcade {
namespace {

std::unique_ptr<Engine> sceneEngine(const char* scene) {
  log::setEcho(false);
  registry::resetGlobals();
  EngineOptions o;
  o.sceneDir = ARCADE_SCENE_DIR;
  auto e = std::make_unique<Engine>(o);
  if (e->loadBuildList() && e->loadNow(scene)) e->runFrames(3);
  return e;
}

UiScreen screen(float w, float h, float dpi = 0, bool touch = false) { return {w, h, touchPixelsPerMm(w, h, dpi, touch)}; }

void freshArrangement(benchmark::State& state, const char* scene, float w, float h, float dpi = 0, bool touch = false) {
  auto e = sceneEngine(scene);
  for (auto _ : state) {
    UiLayout layout;
    layout.arrange(*e, screen(w, h, dpi, touch));
    benchmark::DoNotOptimize(layout.scrollRange());
  }
}

void steadyFrame(benchmark::State& state, const char* scene, float w, float h, float dpi = 0, bool touch = false) {
  auto e = sceneEngine(scene);
  UiLayout layout;
  layout.arrange(*e, screen(w, h, dpi, touch));
  for (auto _ : state) {
    layout.arrange(*e, screen(w, h, dpi, touch));
    benchmark::DoNotOptimize(layout.bottomBand());
  }
}

BENCHMARK_CAPTURE(freshArrangement, stage8_phone, "stage8", 720, 1280);
BENCHMARK_CAPTURE(freshArrangement, stage8_desktop, "stage8", 1280, 720);
BENCHMARK_CAPTURE(freshArrangement, menu_phone, "menu", 720, 1280);
BENCHMARK_CAPTURE(freshArrangement, menu_phone_400dpi, "menu", 720, 1280, 400.0f, false);
BENCHMARK_CAPTURE(freshArrangement, menu_touch_across, "menu", 1280, 720, 0.0f, true);
BENCHMARK_CAPTURE(steadyFrame, stage8_phone, "stage8", 720, 1280);
BENCHMARK_CAPTURE(steadyFrame, menu_phone, "menu", 720, 1280);
BENCHMARK_CAPTURE(steadyFrame, menu_phone_400dpi, "menu", 720, 1280, 400.0f, false);

}  // namespace
}  // namespace arcade
