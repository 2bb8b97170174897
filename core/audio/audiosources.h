// audiosources: publishes its sound source as the shared health-pickup sound.
#pragma once
#include "platform/game.h"

namespace arcade {

class audiosources : public Component {
public:
  static inline Ref<AudioSource> healthpickup;

  void start() override;
};

}  // namespace arcade
