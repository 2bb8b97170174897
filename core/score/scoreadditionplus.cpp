// scoreadditionplus: survives loads; sets canvasdeactivate at start and nothing clears it.
#include "core/score/scoreadditionplus.h"

namespace arcade {

void scoreadditionplus::awake() { dontDestroyOnLoad(gameObject()); }

void scoreadditionplus::start() { canvasdeactivate = true; }

ARCADE_COMPONENT(scoreadditionplus) { c.global("canvasdeactivate", &scoreadditionplus::canvasdeactivate); }

}  // namespace arcade
