// picked: a pick-up's tick, played by `coinspicked` (a button or an animation event calls it).
#pragma once
#include "platform/game.h"

namespace arcade {

class picked : public Component {
public:
  Ref<AudioSource> tick;

  void start() override { tick = gameObject()->sound(0); }
  void coinspicked() {
    if (AudioSource* s = tick.get()) s->play();
  }
};

}  // namespace arcade
