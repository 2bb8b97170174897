// The keyboard car faces along the course every frame, so steering is always sideways.
#include "stages/racing/CarUserControl.h"
#include "core/controls/controls.h"

namespace arcade {

void CarUserControl::update() {
  if (controls::pressed(controls::Action::Fire)) fire();
  driveForward();
  gameObject()->setRotation(Quat::identity());
  // Both keys held cancel out on the open road; inside a boundary zone only one side is blocked.
  if (controls::held(controls::Action::SteerRight)) steerRight();
  if (controls::held(controls::Action::SteerLeft)) steerLeft();
  if (controls::pressed(controls::Action::Turbo)) speed = turbo;
  if (controls::released(controls::Action::Turbo)) speed = cruising;
}

ARCADE_COMPONENT(CarUserControl) { registerRacecar(c); }

}  // namespace arcade
