// collisionstage5: an obstacle of the gear vehicle stage. The vehicle driving into its trigger volume
// crashes: the music pauses, "crash" plays on the vehicle, the run's score is closed out, and after
// the crash sequence (`waiter`) the vehicle is back at its respawn point with one heart less. Each
// obstacle takes at most one heart per crash sequence (`oneheart`); its effect plays every 0.5 s.
#pragma once
#include "platform/game.h"

namespace arcade {

class collisionstage5 : public Component {
public:
  static inline int checkpoint = 0;  // 0 `point`, 1 `point1`, 2 `point2`; any other value: no move

  bool oneheart = true;
  Ref<GameObject> crash;   // object whose first sound plays at the crash; the obstacle's own when unset
  Ref<GameObject> effect;  // object whose particles play every 0.5 s; the obstacle's own when unset
  Ref<GameObject> player, point, point1, point2;

  void start() override;
  void onTriggerEnter(GameObject& other) override;
  Task waiter();
  Task effectparticle();
};

}  // namespace arcade
