// collisionstage5: an obstacle of the gear vehicle stage. The vehicle driving into its trigger volume
// crashes: the music pauses, "crash" plays on the vehicle, the run's score is closed out, and after
// the crash sequence (`waiter`, the stage kit's hit sequence without its animations) the vehicle is
// back at its respawn point with one heart less. Each obstacle takes at most one heart per crash
// sequence (`oneheart`); its effect plays every 0.5 s.
#pragma once
#include "platform/game.h"
#include "stages/kit/hazard.h"

namespace arcade {

class collisionstage5 : public kit::hazard<collisionstage5> {
public:
  static inline int checkpoint = 0;  // 0 `point`, 1 `point1`, 2 `point2`; any other value: no move
  static constexpr kit::HitSteps steps{
      .damage = false, .attack = false, .recoilSeconds = 1, .walkAtRespawn = false, .settleSeconds = 1};

  bool oneheart = true;
  Ref<GameObject> crash;  // object whose first sound plays at the crash; the obstacle's own when unset

  void start() override;
  void onTriggerEnter(GameObject& other) override;
  Task waiter();

  void respawn(GameObject* vehicle) { putBack(vehicle, respawnPoint(checkpoint, false)); }
  template <class>
  void rearm() {
    oneheart = true;
  }
};

}  // namespace arcade
