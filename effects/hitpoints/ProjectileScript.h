// A projectile: on any solid contact it leaves its explosion where it is and goes. Its damage is
// what a struck target's hit points change by (negative damages, positive heals).
#pragma once
#include "platform/game.h"

namespace arcade {

class ProjectileScript : public Component {
public:
  float Damage = 0;
  Ref<GameObject> Owner;                      // set by the turret
  const ObjectTemplate* Explosion = nullptr;  // effect template

  void onCollisionEnter(const Collision& c) override;
};

}  // namespace arcade
