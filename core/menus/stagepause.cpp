// The stage pause: time scale 0 freezes the clock, physics and timed sequences; the scale the stage
// had comes back on resume.
#include "core/menus/stagepause.h"

namespace arcade {

void stagepause::start() { hide(panel.get()); }

void stagepause::update() {
  if (!keyDown(Key::Escape) && !keyDown(Key::P)) return;
  if (paused_) resume();
  else pause();
}

void stagepause::pause() {
  if (paused_) return;
  paused_ = true;
  scaleBefore_ = timeScale();
  setTimeScale(0);
  show(panel.get());
}

void stagepause::resume() {
  if (!paused_) return;
  paused_ = false;
  setTimeScale(scaleBefore_);
  hide(panel.get());
}

void stagepause::title() {
  paused_ = false;
  setTimeScale(1);
  loadScene(0);
}

ARCADE_COMPONENT(stagepause) {
  c.field("panel", &stagepause::panel);
  c.method("pause", &stagepause::pause);
  c.method("resume", &stagepause::resume);
  c.method("title", &stagepause::title);
}

}  // namespace arcade
