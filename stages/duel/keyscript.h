// keyscript: the one key of the key-and-chest duel. It spins in place; the first player to touch it
// owns it (a second touch within the 0.1 s before it goes takes it over), the respawn point moves on
// to the first checkpoint, and the key disappears.
#pragma once
#include "platform/game.h"

namespace arcade {

class keyscript : public Component {
public:
  Ref<GameObject> keyparticle;  // sparks played when player 1 takes the key
  float speed = 1;

  void start() override { speed = 1; }
  void update() override;
  void onTriggerEnter(GameObject& other) override;

  Task waiter();   // player 1 owns the key
  Task waiter2();  // player 2 owns the key

private:
  Task owned(int owner);
};

}  // namespace arcade
