/*
 * Turns the axis input of each frame into a step scaled by the frame time, so the pace does not
 * depend on the frame rate.
 */
#include "effects/cameras/CharacterController.h"

namespace arcade {

void CharacterController::start() { lockCursor(true); }

void CharacterController::update() {
  float s = key(Key::LeftShift) ? sprintSpeed : speed;
  // With full input and a 0.02 s frame this gives 0.2 units at speed 10.
  float forwardStep = s * axis("Vertical") * deltaTime();
  float sideStep = s * axis("Horizontal") * deltaTime();
  gameObject()->translate({sideStep, 0, forwardStep});
  if (keyDown(Key::Escape)) lockCursor(false);
}

ARCADE_COMPONENT(CharacterController) {
  c.field("speed", &CharacterController::speed);
  c.field("sprintSpeed", &CharacterController::sprintSpeed);
}

}  // namespace arcade
