// powerups, powerups1: the power-up pickups (for playerscript and playerscript1). The runner taking
// one charges its boost by 1, which every later speed-up zone adds to its speed.
#pragma once
#include "platform/game.h"
#include "stages/runner/playerscript.h"

namespace arcade {

template <class Runner>
class powerup : public Component {
public:
  void onTriggerEnter(GameObject& other) override {
    if (other.tag != "Player") return;
    Runner::speedup += 1;
    destroy(gameObject());
  }
};

class powerups : public powerup<playerscript> {};
class powerups1 : public powerup<playerscript1> {};

}  // namespace arcade
