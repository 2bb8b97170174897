// soundsandparticles: sound and particle operations that scenes bind to their events.
#pragma once
#include "platform/game.h"

namespace arcade {

class soundsandparticles : public Component {
public:
  static inline Ref<AudioSource> heavyimpact;

  Ref<GameObject> boom;  // the object whose particle effect plays

  void start() override;
  void heavyimpactsound();
  void boomeffect();
  void ballbouncesound();
};

}  // namespace arcade
