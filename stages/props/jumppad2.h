// jumppad2: a pad that does not bounce; touching it starts both bounce series again.
#pragma once
#include "platform/game.h"

namespace arcade {

class jumppad2 : public Component {
public:
  void onCollisionEnter(const Collision&) override;
};

}  // namespace arcade
