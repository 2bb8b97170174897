// enemy: the weapon's target. Its bar shows `weapon.experience` out of 10; at 0 or less it dies: the
// next target gets 10 more (a shot past 0 carries over), the dead one falls, shows its effect and the
// next target appears at the spawn position, and the dead one goes `deactivatetimer` seconds later.
#pragma once
#include "platform/game.h"

namespace arcade {

class enemy : public Component {
public:
  static constexpr float fullHitPoints = 10;

  Ref<GameObject> healthBar;  // an image, filled to the hit points left
  Ref<GameObject> bc;         // the object whose collider goes off at death; its own when unset
  Ref<Animator> anim;
  const ObjectTemplate* effect = nullptr;
  const ObjectTemplate* spawnee = nullptr;
  Ref<GameObject> spawnPos;
  float deactivatetimer = 2;

  void start() override;
  void update() override;
  void onTriggerEnter(GameObject& other) override;
  void deactivategameobject();
};

}  // namespace arcade
