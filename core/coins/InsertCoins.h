// InsertCoins: the coin counter; shows the credits, takes coins on the C key, refills an empty count
// and caps it. The credits change through Credits.
#pragma once
#include "platform/game.h"

namespace arcade {

class InsertCoins : public Component {
public:
  static inline int Coins = 0;  // credits left

  static constexpr int refill = 10;   // a count at 0 or below becomes this
  static constexpr int maxCoins = 99;

  Ref<GameObject> coinscounter;  // the label showing the count
  Ref<AudioSource> tick;         // its own sound source, played on the C key

  void start() override;
  void update() override;
};

}  // namespace arcade
