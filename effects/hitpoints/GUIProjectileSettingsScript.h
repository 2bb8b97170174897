// The "Projectile Settings" panel at the top right: the turret's rate of fire (further right fires
// faster) and the projectiles' damage or healing, a whole number rounded half to even.
#pragma once
#include "platform/game.h"

namespace arcade {

class GUIProjectileSettingsScript : public Component {
public:
  const ObjectTemplate* Projectile = nullptr;  // the projectile template
  Ref<GameObject> ProjectileShooter;           // the turret
  float Damage = -1;
  float Rate = 0.25f;

  void onGUI() override;

  // 2.5 gives 2, -3.5 gives -4.
  static float wholeDamage(float damage);
};

}  // namespace arcade
