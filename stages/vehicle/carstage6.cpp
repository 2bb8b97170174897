// The gearless car: a steady roll with held inputs that speed it up or slow it down.
#include "stages/vehicle/carstage6.h"

namespace arcade {

void carstage6::start() {
  moveleft = moveright = false;
  input = true;
  speed = 3;
}

void carstage6::update() {
  GameObject* self = gameObject();
  self->setEulerAngles({0, 90, 0});
  if (keyDown(Key::R)) loadSceneAsync(activeSceneIndex());
  const float step = deltaTime() * speed;
  float d = step;  // always rolls
  if (input) {
    if (moveright) d += step;
    if (moveleft) d -= 0.5f * step;
    if (key(Key::D)) d += step;
    if (key(Key::A)) d -= 0.5f * step;
  }
  self->translate({0, 0, d});
}

ARCADE_COMPONENT(carstage6) {
  c.global("speed", &carstage6::speed);
  c.global("input", &carstage6::input);
  c.method("moverighttrue", &carstage6::moverighttrue);
  c.method("moverightfalse", &carstage6::moverightfalse);
  c.method("moverlefttrue", &carstage6::moverlefttrue);
  c.method("moverleftfalse", &carstage6::moverleftfalse);
}

}  // namespace arcade
