// collisions: the walker's hazard. The walker entering loses control, shows "attack01", is put back at
// the respawn point a second later and gets control back a second after that; no heart, no latch.
// An object tagged "particle" entering sets off the hazard's effect.
#pragma once
#include "platform/game.h"

namespace arcade {

class collisions : public Component {
public:
  Ref<GameObject> player;  // the walker that is put back
  Ref<GameObject> point;   // where

  void onTriggerEnter(GameObject& other) override;
  Task waiter();
};

}  // namespace arcade
