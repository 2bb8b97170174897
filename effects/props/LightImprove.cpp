/*
 * A changed setBias takes effect at the next update; without a light nothing happens.
 */
#include "effects/props/LightImprove.h"

namespace arcade {

void LightImprove::update() {
  if (Light* light = gameObject()->light.get()) light->shadowBias = setBias;
}

ARCADE_COMPONENT(LightImprove) { c.field("setBias", &LightImprove::setBias); }

}  // namespace arcade
