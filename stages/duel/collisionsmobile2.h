// collisionsmobile2: a hazard of the shared two-player stage. Either player entering it is hit while
// the hazard is armed and that player's hit flag is set: the gate closes, "damage" then "attack01"
// play with the punch and blast sounds, the player goes back to the respawn point of the current
// checkpoint and the shared hearts lose one. Only player 1's hit closes out the running score.
#pragma once
#include "platform/game.h"

namespace arcade {

class collisionsmobile2 : public Component {
public:
  static inline int checkpoint = 0;  // respawn index: 0 at start, 1 once the key is taken

  Ref<GameObject> punch;   // object whose first sound plays twice at the hit; the hazard's own first sound when unset
  Ref<GameObject> blast;   // object whose first sound plays with the recoil; the hazard's own second sound when unset
  Ref<GameObject> effect;  // object whose particles play every 0.5 s; the hazard's own when unset
  float oneheart = 3;      // 3 armed, 2 while a hit sequence runs
  Ref<GameObject> player, player2;        // the two players' objects, moved back on a respawn
  Ref<GameObject> point, point1, point2;  // respawn points for checkpoints 0, 1 and 2

  void start() override;
  void onTriggerEnter(GameObject& other) override;

  Task waiter();   // player 1's hit
  Task waiter2();  // player 2's hit
  Task effectparticle();

private:
  template <class Fields>
  Task hit(Ref<GameObject> who);
  void playSound(const Ref<GameObject>& source, size_t ownIndex);
};

}  // namespace arcade
