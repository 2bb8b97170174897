// ball2: the rolling ball's controls.
#include "stages/runner/ball2.h"

namespace arcade {

void ball2::start() {
  jump = {0, 2, 0};
  speed = 5;
  Rollspeed = rollSpeed;
  takeBody();
}

void ball2::update() {
  if (keyDown(Key::S)) Rollspeed = fastRollSpeed;
  if (keyUp(Key::S)) Rollspeed = rollSpeed;
  step({0, 0, deltaTime() * Rollspeed});
  gameObject()->setEulerAngles({0, 0, 0});
  if (key(Key::D)) walk(speed);
  if (key(Key::A)) walk(-speed);
  if (keyDown(Key::W) && isGrounded) jumpNow();
}

ARCADE_COMPONENT(ball2) {
  kit::registerController(c);
  c.global("jump", &ball2::jump);
}

}  // namespace arcade
