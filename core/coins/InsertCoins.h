// InsertCoins: the coin counter; shows the credits, takes coins on the C key, refills an empty count
// and caps it. The credits change through Credits. While the store saves nothing (it cannot be
// written, or saves fail) it tells the operator so along the bottom of the screen.
#pragma once
#include "platform/game.h"

namespace arcade {

class InsertCoins : public Component {
public:
  static inline int Coins = 0;  // credits left

  static constexpr int refill = 10;   // a count at 0 or below becomes this
  static constexpr int maxCoins = 99;
  static constexpr const char* savingNote = "Not saving credits or settings: ";

  Ref<GameObject> coinscounter;  // the label showing the count
  Ref<AudioSource> tick;         // its own sound source, played on the C key

  void start() override;
  void update() override;
  void onGUI() override;
};

}  // namespace arcade
