/*
 * Turns the object from a repeating timer instead of update; the enable and click handlers only
 * start or cancel that timer.
 */
#include "effects/props/rotation1.h"

namespace arcade {

void rotation1::onEnable() { invokeRepeating("rotate", 0, kPeriod); }

void rotation1::onDisable() { cancelInvoke(); }

void rotation1::rotate() {
  GameObject* self = gameObject();
  self->setLocalRotation(Quat::euler(self->localRotation().eulerAngles() + Vec3{xRotation, yRotation, zRotation}));
}

// On an enabled component this makes two repeats, so a yRotation of 1 adds 2 degrees per period.
void rotation1::clickOn() { invokeRepeating("rotate", 0, kPeriod); }

void rotation1::clickOff() { cancelInvoke(); }

ARCADE_COMPONENT(rotation1) {
  c.field("xRotation", &rotation1::xRotation);
  c.field("yRotation", &rotation1::yRotation);
  c.field("zRotation", &rotation1::zRotation);
  c.method("rotate", &rotation1::rotate);
  c.method("clickOn", &rotation1::clickOn);
  c.method("clickOff", &rotation1::clickOff);
}

}  // namespace arcade
