// insertcoin: the freeze toggle on the game's time scale.
#include "core/coins/insertcoin.h"

namespace arcade {

void insertcoin::awake() { pauseGame(); }

void insertcoin::pauseGame() {
  setTimeScale(isPaused ? 1.0f : 0.0f);
  isPaused = !isPaused;
}

ARCADE_COMPONENT(insertcoin) { c.method("pauseGame", &insertcoin::pauseGame); }

}  // namespace arcade
