// deactivater: while scoreadditionplus.canvasdeactivate is set, `deactivate` and `deactivate2` stay hidden.
#include "core/score/deactivater.h"

#include "core/score/scoreadditionplus.h"

namespace arcade {

void deactivater::update() {
  if (!scoreadditionplus::canvasdeactivate) return;
  hide(deactivate.get());
  hide(deactivate2.get());
}

ARCADE_COMPONENT(deactivater) {
  c.field("deactivate", &deactivater::deactivate);
  c.field("deactivate2", &deactivater::deactivate2);
}

}  // namespace arcade
