// ball: the walker's controls.
#include "stages/runner/ball.h"
#include "core/controls/controls.h"

namespace arcade {

void ball::start() {
  // A hit sequence cut short by a scene change never reopens the gate, and the class-wide gate
  // outlives the scene: a walker that starts with it shut could not move all stage long.
  input = true;
  jump = {0, 2, 0};
  anim = gameObject()->animator.get();
  speed = 3;
  takeBody();
}

void ball::update() {
  gameObject()->setEulerAngles({0, 90, 0});
  if (!input) return;
  if (controls::held(controls::Action::WalkRight)) walk(speed);
  if (controls::held(controls::Action::WalkLeft)) walk(-speed);
  if (controls::pressed(controls::Action::Jump) && isGrounded) jumpNow();
}

ARCADE_COMPONENT(ball) {
  kit::registerController(c);
  c.global("input", &ball::input);
  c.global("anim", &ball::anim);
  c.global("jump", &ball::jump);
}

}  // namespace arcade
