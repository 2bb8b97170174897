// pauseit: time scale 0 and back to 1.
#include "core/menus/pauseit.h"

namespace arcade {

void pauseit::pausebutton() { setTimeScale(0); }
void pauseit::unpausebutton() { setTimeScale(1); }

ARCADE_COMPONENT(pauseit) {
  c.method("pausebutton", &pauseit::pausebutton);
  c.method("unpausebutton", &pauseit::unpausebutton);
}

}  // namespace arcade
