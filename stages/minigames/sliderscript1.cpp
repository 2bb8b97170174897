// sliderscript1: registration.
#include "stages/minigames/sliderscript1.h"

namespace arcade {

// Registers the shared timing-game members, then shootarrow for the on-screen button.
ARCADE_COMPONENT(sliderscript1) {
  registerTimingGame(c);
  c.method("shootarrow", &sliderscript1::shootarrow);
}

}  // namespace arcade
