// entercar: getting into and out of the keyboard car. The player (tag "Player") inside the car's
// trigger volume gets in: the car rides as the player's child and its controller is switched on.
// W held while in the car gets out: the controller goes off and the player is free again.
#pragma once
#include "core/shared/racing.h"
#include "platform/game.h"
#include "stages/racing/CarUserControl.h"

namespace arcade {

class entercar : public Component, public shared::entercar {
public:
  Ref<CarUserControl> vehicleScript;  // the controller on the car, found at start
  Ref<GameObject> player;             // the object tagged "Player", found at start

  void start() override;
  void update() override;
  void onTriggerEnter(GameObject& other) override { getIn(other); }
  void onTriggerStay(GameObject& other) override { getIn(other); }

private:
  void getIn(const GameObject& other);
};

}  // namespace arcade
