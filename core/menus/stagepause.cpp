// The stage pause: time scale 0 freezes the clock, physics and timed sequences; the scale the stage
// had comes back on resume. The races' slow motion climbs back to full speed on real time, so it
// would end a pause within 2 s: it is held while the stage is paused (a race has one).
#include "core/menus/stagepause.h"

#include "core/clock/timemanager.h"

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
  held_ = nullptr;
  if (timemanager* slow = findComponent<timemanager>(); slow && slow->enabled) {
    slow->enabled = false;
    held_ = slow;
  }
  show(panel.get());
}

void stagepause::resume() {
  if (!paused_) return;
  paused_ = false;
  letGo();
  setTimeScale(scaleBefore_);
  hide(panel.get());
}

void stagepause::letGo() {
  if (Component* slow = held_.get()) slow->enabled = true;
  held_ = nullptr;
}

void stagepause::title() {
  paused_ = false;
  letGo();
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
