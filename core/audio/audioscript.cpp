// audioscript: first, second and third sound source of its object, in that order.
#include "core/audio/audioscript.h"

namespace arcade {

void audioscript::start() {
  GameObject* self = gameObject();
  keycollected = self->sound(0);
  boxopened = self->sound(1);
  starscollected = self->sound(2);
}

ARCADE_COMPONENT(audioscript) {
  c.global("keycollected", &audioscript::keycollected);
  c.global("boxopened", &audioscript::boxopened);
  c.global("starscollected", &audioscript::starscollected);
}

}  // namespace arcade
