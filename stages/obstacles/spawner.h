// spawner: in its first frame, a copy of one of `spawnees`, drawn at random, at `spawnPos`; never again.
#pragma once
#include <vector>

#include "platform/game.h"

namespace arcade {

class spawner : public Component {
public:
  std::vector<const ObjectTemplate*> spawnees;
  Ref<GameObject> spawnPos;  // its own object when unset
  int randomInt = 0;
  float on = 0;

  void start() override { on = 1; }
  void update() override;
  void SpawnRandom();
};

}  // namespace arcade
