// soundsandparticles: the shared heavy-impact sound and the boom effect.
#include "core/audio/soundsandparticles.h"

namespace arcade {

// Starting takes the object's first sound into a static reference, so every instance plays the
// same one and the latest to start decides which. The play methods look their target up at each
// call and do nothing when it is gone.
void soundsandparticles::start() { heavyimpact = gameObject()->sound(0); }

void soundsandparticles::heavyimpactsound() {
  if (AudioSource* s = heavyimpact.get()) s->play();
}

void soundsandparticles::boomeffect() {
  if (GameObject* b = boom.get(); b && b->particles) b->particles->play();
}

void soundsandparticles::ballbouncesound() {}

ARCADE_COMPONENT(soundsandparticles) {
  c.field("boom", &soundsandparticles::boom);
  c.global("heavyimpact", &soundsandparticles::heavyimpact);
  c.method("heavyimpactsound", &soundsandparticles::heavyimpactsound);
  c.method("boomeffect", &soundsandparticles::boomeffect);
  c.method("ballbouncesound", &soundsandparticles::ballbouncesound);
}

}  // namespace arcade
