// boss: the kicking boss's attack cycle, played as animation states of its own object: "kick", then
// "football" 8 s later, then "frontKick" 8 s after that. The states sweep its hazards across the ground.
#pragma once
#include "platform/game.h"

namespace arcade {

class boss : public Component {
public:
  static inline Ref<Animator> anim;
  void start() override;
  Task Example();
};

}  // namespace arcade
