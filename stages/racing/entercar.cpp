// Getting into the car needs the player inside the car's volume; getting out does not.
#include "stages/racing/entercar.h"

namespace arcade {

void entercar::start() {
  vehicleScript = gameObject()->get<CarUserControl>();
  player = findWithTag("Player");
}

void entercar::getIn(const GameObject& other) {
  if (other.tag != "Player" || inVehicle) return;
  gameObject()->setParent(player.get());
  if (CarUserControl* car = vehicleScript.get()) car->enabled = true;
  inVehicle = true;
}

void entercar::update() {
  if (!inVehicle || !key(Key::W)) return;
  if (CarUserControl* car = vehicleScript.get()) car->enabled = false;
  if (GameObject* p = player.get()) {
    p->setActive(true);
    p->setParent(nullptr);
  }
  inVehicle = false;
}

ARCADE_COMPONENT(entercar) {}

}  // namespace arcade
