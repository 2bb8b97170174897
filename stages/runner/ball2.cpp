// ball2: the rolling ball's controls.
#include "stages/runner/ball2.h"

namespace arcade {

void ball2::start() {
  jump = {0, 2, 0};
  speed = 5;
  Rollspeed = rollSpeed;
}

void ball2::update() {
  // The roll speed changes only on the press and the release of S, and keeps its value in the
  // frames between.
  if (keyDown(Key::S)) Rollspeed = fastRollSpeed;
  if (keyUp(Key::S)) Rollspeed = rollSpeed;
  gameObject()->translate({0, 0, deltaTime() * Rollspeed});
  playState("walk");
  gameObject()->setEulerAngles({0, 0, 0});
  if (key(Key::D)) {
    gameObject()->translate({deltaTime() * speed, 0, 0});
    playState("walk");
  }
  if (key(Key::A)) {
    gameObject()->translate({-deltaTime() * speed, 0, 0});
    playState("walk");
  }
  // jumpBy clears isGrounded, so another jump needs a new contact. With jumpForce 3 the impulse is
  // (0, 6, 0).
  if (keyDown(Key::W) && isGrounded) jumpBy(jump * jumpForce);
}

ARCADE_COMPONENT(ball2) {
  c.field("jumpForce", &ball2::jumpForce);
  c.global("jump", &ball2::jump);
}

}  // namespace arcade
