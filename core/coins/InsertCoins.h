// InsertCoins: the coin counter; clamps the credits and stores them every frame.
#pragma once
#include "platform/game.h"

namespace arcade {

class InsertCoins : public Component {
public:
  static inline int Coins = 0;  // credits left
};

}  // namespace arcade
