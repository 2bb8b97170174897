// hiteffects: plays its effect every frame.
#pragma once
#include "platform/game.h"

namespace arcade {

class hiteffects : public Component {
public:
  Ref<GameObject> effect;  // object whose particles play; its own when unset
  void update() override { playeffect(); }
  void playeffect();
};

}  // namespace arcade
