// jumppad1: a bounce here starts jumppad's series again.
#include "stages/props/jumppad1.h"

#include "stages/props/jumppad.h"

namespace arcade {

void jumppad1::resetOtherSeries() { jumppad::jumpscount = 0; }

ARCADE_COMPONENT(jumppad1) { registerBouncePad(c); }

}  // namespace arcade
