// collisionsmobile2: a hazard of the shared two-player stage. Either player entering it is hit while
// the hazard is armed and that player's hit flag is set: the stage kit's hit sequence closes the
// gate, plays "damage" then "attack01" with the punch and blast sounds, puts the player back at the
// respawn point of the current checkpoint and takes one of the shared hearts. Only player 1's hit
// closes out the running score.
#pragma once
#include "platform/game.h"
#include "stages/kit/hazard.h"

namespace arcade {

class collisionsmobile2 : public kit::hazard<collisionsmobile2>, public kit::latch {
public:
  static inline int checkpoint = 0;  // respawn index: 0 at start, 1 once the key is taken
  static constexpr kit::HitSteps steps = kit::kFullHit;

  Ref<GameObject> player2;  // player 2's object, moved back on its respawn

  void start() override;
  void onTriggerEnter(GameObject& other) override;

  Task waiter();   // player 1's hit
  Task waiter2();  // player 2's hit

  void respawn(GameObject* who) { putBack(who, respawnPoint(checkpoint)); }
};

}  // namespace arcade
