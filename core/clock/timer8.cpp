// Registers the counting best-time display.
#include "core/clock/timer8.h"

namespace arcade {

ARCADE_COMPONENT(timer8) {
  c.field("score", &timer8::score);
  c.global("highscore", &timer8::highscore);
}

}  // namespace arcade
