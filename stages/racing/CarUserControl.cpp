// The keyboard car faces along the course every frame, so steering is always sideways.
#include "stages/racing/CarUserControl.h"

namespace arcade {

void CarUserControl::update() {
  if (keyDown(Key::W)) fire();
  driveForward();
  gameObject()->setRotation(Quat::identity());
  // Both keys held cancel out on the open road; inside a boundary zone only one side is blocked.
  if (key(Key::D)) steerRight();
  if (key(Key::A)) steerLeft();
  if (keyDown(Key::S)) speed = turbo;
  if (keyUp(Key::S)) speed = cruising;
}

ARCADE_COMPONENT(CarUserControl) { registerRacecar(c); }

}  // namespace arcade
