// ball2: the rolling ball's controls.
#include "stages/runner/ball2.h"
#include "core/controls/controls.h"

namespace arcade {

void ball2::start() {
  jump = {0, 2, 0};
  speed = 5;
  Rollspeed = rollSpeed;
  takeBody();
}

void ball2::update() {
  // Only the press and release edges change the speed, so S held since before the scene began
  // leaves it at 7. The release is tested last: a frame with both edges ends at 7, not 14.
  if (keyDown(Key::S)) Rollspeed = fastRollSpeed;
  if (keyUp(Key::S)) Rollspeed = rollSpeed;
  step({0, 0, deltaTime() * Rollspeed});
  gameObject()->setEulerAngles({0, 0, 0});
  if (controls::held(controls::Action::WalkRight)) walk(speed);
  if (controls::held(controls::Action::WalkLeft)) walk(-speed);
  if (controls::pressed(controls::Action::Jump) && isGrounded) jumpNow();
}

ARCADE_COMPONENT(ball2) {
  kit::registerController(c);
  c.global("jump", &ball2::jump);
}

}  // namespace arcade
