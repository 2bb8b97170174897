// twoplayers: the newest switch is the one kept across loads.
#include "stages/duel/twoplayers.h"

namespace arcade {

void twoplayers::start() {
  if (twoplayers* older = kept.get(); older && older != this) destroyNow(older->gameObject());
  kept = this;
  dontDestroyOnLoad(gameObject());
  players = false;
}

ARCADE_COMPONENT(twoplayers) { c.global("players", &twoplayers::players); }

}  // namespace arcade
