// The touch car keeps its rotation; touches steer it in its own frame.
#include "stages/racing/CarMobileControl1.h"

namespace arcade {

void CarMobileControl1::update() {
  driveForward();
  const int third = input().screenWidth() / 3;
  const int half = input().screenHeight() / 2;
  for (const Touch& t : input().touches()) {
    if (t.position.y >= half) continue;  // the upper half is left to the buttons
    if (t.position.x < third) steerLeft();
    if (t.position.x > third) steerRight();
  }
}

ARCADE_COMPONENT(CarMobileControl1) {
  registerRacecar(c);
  c.method("Fire", &CarMobileControl1::Fire);
  c.method("Turbo", &CarMobileControl1::Turbo);
}

}  // namespace arcade
