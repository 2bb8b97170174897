// The gearless car: a steady roll with held inputs that speed it up or slow it down.
#include "stages/vehicle/carstage6.h"

namespace arcade {

void carstage6::start() {
  releaseButtons();
  input = true;
  speed = 3;
}

void carstage6::update() {
  GameObject* self = gameObject();
  self->setEulerAngles({0, 90, 0});
  if (keyDown(Key::R)) loadSceneAsync(activeSceneIndex());
  const float step = deltaTime() * speed;
  float d = step;  // always rolls
  // Faster by a whole step, slower by half of one.
  if (input) eachHeld([&](int dir) { d += dir > 0 ? step : -0.5f * step; });
  self->translate({0, 0, d});
}

ARCADE_COMPONENT(carstage6) {
  c.global("speed", &carstage6::speed);
  c.global("input", &carstage6::input);
  kit::registerHeldButtons(c);
}

}  // namespace arcade
