// Inventorycar: the player's item slots. `slots` are set in the scene; `isFull` has one entry per
// slot and starts empty when the inventory wakes up.
#pragma once
#include <vector>

#include "platform/game.h"

namespace arcade {

class Inventorycar : public Component {
public:
  std::vector<Ref<GameObject>> slots;
  std::vector<bool> isFull;

  void awake() override { isFull.assign(slots.size(), false); }
};

}  // namespace arcade
