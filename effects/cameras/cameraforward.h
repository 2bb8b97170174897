// Creeps its object along its own x axis by a fixed step every frame (not scaled by frame time).
#pragma once
#include "platform/game.h"

namespace arcade {

class cameraforward : public Component {
public:
  static inline Ref<Animator> anim;  // the object's animator, kept for whoever wants it

  void start() override;
  void update() override;
};

}  // namespace arcade
