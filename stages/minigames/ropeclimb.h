// ropeclimb: a rope that catches the players. Player 1 grabbing it is snapped to the rope and hangs
// from it; player 2 is carried by it with gravity off. Leaving lets go and gives gravity back.
#pragma once
#include "platform/game.h"

namespace arcade {

class ropeclimb : public Component {
public:
  Ref<GameObject> Player, Player2;

  void onTriggerEnter(GameObject& other) override;
  void onTriggerExit(GameObject& other) override;
};

}  // namespace arcade
