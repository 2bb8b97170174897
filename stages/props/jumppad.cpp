// jumppad: a bounce here starts jumppad1's series again.
#include "stages/props/jumppad.h"

#include "stages/props/jumppad1.h"

namespace arcade {

void jumppad::resetOtherSeries() { jumppad1::jumpscount = 0; }

ARCADE_COMPONENT(jumppad) { registerBouncePad(c); }

}  // namespace arcade
