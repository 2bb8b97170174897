// collisions: the walker's hazard. The walker entering loses control, shows "attack01", is put back at
// the respawn point a second later and gets control back a second after that (the stage kit's hit
// sequence without damage, sounds or heart); no latch. An object tagged "particle" entering sets off
// the hazard's effect.
#pragma once
#include "platform/game.h"
#include "stages/kit/hazard.h"

namespace arcade {

class collisions : public kit::hazard<collisions> {
public:
  static constexpr kit::HitSteps steps{.damage = false, .damageSeconds = -1, .blast = false, .recoilSeconds = 1,
                                       .walkAtRespawn = false, .heart = false, .settleSeconds = 1};

  void onTriggerEnter(GameObject& other) override;
  Task waiter();

  void respawn(GameObject* walker) { putBack(walker, point.get()); }
  template <class>
  void rearm() {}
};

}  // namespace arcade
