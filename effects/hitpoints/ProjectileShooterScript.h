// The turret: every physics step at least `Rate` seconds after its last shot it fires a projectile
// from its muzzle "Beryl", pushed along the projectile's own axes with a scatter, and it always turns
// to look at its target.
#pragma once
#include "platform/game.h"

namespace arcade {

class ProjectileShooterScript : public Component {
public:
  Ref<GameObject> Target;
  const ObjectTemplate* Projectile = nullptr;
  float ProjectileForce = 0;
  float Scatter = 0;
  float Rate = 0.25f;        // seconds between shots
  float LastShotTime = 0;    // game time of the last shot
  Ref<GameObject> Beryl;     // the muzzle: the child "Beryl", found at start

  void start() override;
  void fixedUpdate() override;
};

}  // namespace arcade
