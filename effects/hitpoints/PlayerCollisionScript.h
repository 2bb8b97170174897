// The target's side of a hit: a solid body tagged "Projectile" that strikes it changes the hit
// points by the projectile's damage at the first contact point, with the kind of number chosen.
#pragma once
#include "platform/game.h"

namespace arcade {

enum class EnumChangeHPType { Normal = 0, CustomColor = 1, CustomForce = 2, CustomColorandForce = 3, CustomText = 4 };

class PlayerCollisionScript : public Component {
public:
  EnumChangeHPType ChangeHPType = EnumChangeHPType::Normal;
  Color CustomColor{1, 1, 1, 1};
  Vec3 CustomForce;
  float CustomForceScatter = 0;

  void onCollisionEnter(const Collision& c) override;
};

}  // namespace arcade
