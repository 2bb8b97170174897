// carparent: publishes the animator of its object; a destroyed computer car plays "dest" on it.
#pragma once
#include "platform/game.h"

namespace arcade {

class carparent : public Component {
public:
  static inline Ref<Animator> anim;

  void start() override { anim = gameObject()->animator.get(); }
};

}  // namespace arcade
