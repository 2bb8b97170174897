// The +5 display next to the stage clock.
#include "core/clock/timeplus.h"

#include "core/clock/pickup.h"

namespace arcade {

void timeplus::update() {
  if (pickup::timeplus5 == 1) startCoroutine("waiter");
}

Task timeplus::waiter() {
  // The flag is cleared before the first wait, so later updates don't start the sequence again for
  // the same extension; setting it to 1 again does.
  pickup::timeplus5 = 0;
  co_await wait(0);
  showChildren(true);
  co_await wait(1);
  showChildren(false);
}

void timeplus::showChildren(bool on) {
  for (GameObject* child : gameObject()->children()) show(child, on);
}

ARCADE_COMPONENT(timeplus) { c.sequence("waiter", &timeplus::waiter); }

}  // namespace arcade
