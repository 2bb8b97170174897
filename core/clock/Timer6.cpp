// Registers the best-time display of the runner stages.
#include "core/clock/Timer6.h"

namespace arcade {

ARCADE_COMPONENT(Timer6) {
  c.field("score", &Timer6::score);
  c.global("highscore", &Timer6::highscore);
}

}  // namespace arcade
