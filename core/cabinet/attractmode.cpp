// attractmode: idle time on the title, the cycle of runs and the table between them.
#include "core/cabinet/attractmode.h"

namespace arcade {

ReplayRequest attractmode::request(const std::string& scene, const std::string& overlay, int returnScene, float seconds) {
  ReplayRequest r;
  r.scene = scene;
  r.recording = "attract/" + scene + ".txt";
  r.overlay = overlay;
  r.returnScene = returnScene;
  r.maxFrames = int(seconds * float(r.fps));
  return r;
}

bool attractmode::anyInput() {
  const Input& in = input();
  if (in.anyKeyDown() || in.mouseButtonDown(0) || in.mouseButtonDown(1)) return true;
  for (const Touch& t : in.touches())
    if (t.phase == TouchPhase::Began) return true;
  return false;
}

void attractmode::start() {
  showTable(false);
  backFromRun = cycling;
  if (!cycling) return;
  if (lastReplay().end == ReplayEnd::Interrupted) {
    cycling = false;
    return;
  }
  showTable(true);
  tableLeft = tableSeconds;
}

// The title counts a launch at each of its starts; its return after a run is none.
void attractmode::keepLaunchCount() {
  backFromRun = false;
  if (launches < 0) return;
  prefs().setInt("gameOpenCounter", launches);
  ratingPrompt().init(launches);
  launches = -1;
}

void attractmode::update() {
  if (backFromRun) keepLaunchCount();  // after every start of the scene, whatever their order
  if (anyInput()) {
    idle = 0;
    if (cycling) {
      cycling = false;
      showTable(false);
    }
    return;
  }
  if (cycling) {
    tableLeft -= unscaledDeltaTime();
    if (tableLeft <= 0 && !startRun()) {
      cycling = false;
      showTable(false);
    }
    return;
  }
  idle += unscaledDeltaTime();
  if (idle >= idleSeconds) {
    idle = 0;
    cycling = startRun();
  }
}

void attractmode::showTable(bool on) {
  show(table.get(), on);
  for (auto& o : titleOnly) show(o.get(), !on);
}

bool attractmode::startRun() {
  if (runs.empty()) return false;
  const std::string& scene = runs[size_t(nextRun) % runs.size()];
  nextRun = (nextRun + 1) % int(runs.size());
  // The flag is set before the session is put aside, so it is there again when the run returns.
  cycling = true;
  launches = prefs().getInt("gameOpenCounter", 0);
  return startReplay(request(scene, overlay, activeSceneIndex(), runSeconds));
}

ARCADE_COMPONENT(attractmode) {
  c.field("runs", &attractmode::runs);
  c.field("overlay", &attractmode::overlay);
  c.field("idleSeconds", &attractmode::idleSeconds);
  c.field("tableSeconds", &attractmode::tableSeconds);
  c.field("runSeconds", &attractmode::runSeconds);
  c.field("table", &attractmode::table);
  c.field("titleOnly", &attractmode::titleOnly);
  c.global("cycling", &attractmode::cycling);
  c.global("nextRun", &attractmode::nextRun);
  c.global("launches", &attractmode::launches);
}

}  // namespace arcade
