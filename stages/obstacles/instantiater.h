// instantiater: a second after it starts, puts a copy of `timer` where the template says and removes
// its own object.
#pragma once
#include "platform/game.h"

namespace arcade {

class instantiater : public Component {
public:
  const ObjectTemplate* timer = nullptr;
  void start() override { invoke("Spawnobject", 1); }
  void Spawnobject();
};

}  // namespace arcade
