// The gear vehicle: forward drive, steering and gear shifts.
#include "stages/vehicle/bombstage5.h"

#include "stages/vehicle/Speedometer.h"

namespace arcade {

void bombstage5::start() {
  releaseButtons();
  gears = 1;
  // The gate and speed are class-wide, so values left by an earlier vehicle would carry over
  // without this reset.
  input = true;
  speed = kMinSpeed;
}

void bombstage5::update() {
  GameObject* self = gameObject();
  self->setEulerAngles({0, 90, 0});
  // Bounded even with the gate shut, since the buttons can still shift then. An up-shift at 21
  // leaves 22 until the next pass here cuts it back to 21.
  if (speed > kMaxSpeed) speed = kMaxSpeed;
  if (speed < kMinSpeed) speed = kMinSpeed;
  const float dt = deltaTime();
  if (input) {
    self->translate({0, 0, dt * speed});
    float steer = 0;
    // Contributions are summed before moving: two inputs held the same way give 14 units per
    // second, and one each way cancels to 0.
    eachHeld([&steer](int d) { steer += float(d) * kSteer; });
    if (steer != 0) self->translate({steer * dt, 0, 0});
    if (controls::pressed(controls::Action::GearUp)) upShiftWithSmoke();
    if (controls::pressed(controls::Action::GearDown)) shift(-1);
  }
  if (keyDown(Key::R)) loadSceneAsync(activeSceneIndex());
}

void bombstage5::gearupbutton() { upShiftWithSmoke(); }
void bombstage5::geardownbutton() { shift(-1); }
void bombstage5::speedup() { shift(1); }
void bombstage5::speeddown() { shift(-1); }

void bombstage5::upShiftWithSmoke() {
  // A missing smoke object skips only the effect; the shift below still happens. speedup() calls
  // shift() directly and so never restarts the smoke.
  if (GameObject* smoke = smokeeffect.get()) {
    hide(smoke);
    show(smoke);
    if (smoke->particles) smoke->particles->play();
  }
  shift(1);
}

// The speed is bounded only when the vehicle next moves, so gears and the gauge keep the full step.
void bombstage5::shift(int step) {
  speed += float(step);
  gears += float(step);
  Speedometer::speed += 10.0f * float(step);
  const Ref<GameObject>& source = step > 0 ? gearup : geardown;
  // A set object replaces the vehicle's own sound entirely: if it has no first sound, the shift is
  // silent instead of falling back.
  AudioSource* s = source ? source->sound(0) : gameObject()->sound(step > 0 ? 0 : 1);
  if (s) s->play();
}

ARCADE_COMPONENT(bombstage5) {
  c.field("smokeeffect", &bombstage5::smokeeffect);
  c.field("gearup", &bombstage5::gearup);
  c.field("geardown", &bombstage5::geardown);
  c.global("input", &bombstage5::input);
  c.global("speed", &bombstage5::speed);
  c.method("gearupbutton", &bombstage5::gearupbutton);
  c.method("geardownbutton", &bombstage5::geardownbutton);
  c.method("speedup", &bombstage5::speedup);
  c.method("speeddown", &bombstage5::speeddown);
  kit::registerHeldButtons(c);
}

}  // namespace arcade
