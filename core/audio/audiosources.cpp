// audiosources: its object's sound source becomes the health-pickup sound.
#include "core/audio/audiosources.h"

namespace arcade {

void audiosources::start() { healthpickup = gameObject()->sound(0); }

ARCADE_COMPONENT(audiosources) { c.global("healthpickup", &audiosources::healthpickup); }

}  // namespace arcade
