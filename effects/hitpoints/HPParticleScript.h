// A flying number's fade: every physics step its opacity loses `FadeSpeed` × step of what is left;
// below 0.005 the number is removed.
#pragma once
#include "platform/game.h"

namespace arcade {

class HPParticleScript : public Component {
public:
  float Alpha = 1;
  float FadeSpeed = 1;
  Ref<GameObject> HPLabel;  // the child "HPLabel", found at start

  void start() override;
  void fixedUpdate() override;
};

}  // namespace arcade
