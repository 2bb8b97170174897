// musicdestroyer: the first music object survives; later copies go at once.
#include "core/audio/musicdestroyer.h"

namespace arcade {

void musicdestroyer::awake() {
  if (Instance && Instance.get() != this) {
    destroyNow(gameObject());
    return;
  }
  dontDestroyOnLoad(gameObject());
  Instance = this;
}

ARCADE_COMPONENT(musicdestroyer) { c.global("Instance", &musicdestroyer::Instance); }

}  // namespace arcade
