// The time extension: +5 s, a sound, a marker, and the pickup is gone.
#include "core/clock/pickup.h"

#include "core/audio/audiosources.h"
#include "core/clock/Timermobile.h"

namespace arcade {

void pickup::onTriggerEnter(GameObject& other) {
  if (other.tag != "Player") return;
  timeplus5 = 1;
  Timermobile::timeLeft += bonusSeconds;
  if (AudioSource* s = audiosources::healthpickup.get()) s->play();
  GameObject* self = gameObject();
  instantiate(time5, self->position(), self->rotation());
  destroy(self);
}

ARCADE_COMPONENT(pickup) {
  c.field("time5", &pickup::time5);
  c.global("timeplus5", &pickup::timeplus5);
}

}  // namespace arcade
