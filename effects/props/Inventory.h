// Which inventory slots are full, and the slots: a data holder with no behaviour of its own. The slots
// start empty.
#pragma once
#include <vector>

#include "platform/game.h"

namespace arcade {

class Inventory : public Component {
public:
  std::vector<bool> isFull;  // one per slot
  std::vector<Ref<GameObject>> slots;

  void awake() override { isFull.resize(slots.size(), false); }
};

}  // namespace arcade
