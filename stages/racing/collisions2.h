// collisions2: a trigger that notices the player and has no effect on the game; scenes keep it on
// props that once reacted to the car.
#pragma once
#include "platform/game.h"

namespace arcade {

class collisions2 : public Component {
public:
  void onTriggerEnter(GameObject& other) override;
};

}  // namespace arcade
