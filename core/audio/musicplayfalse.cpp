// musicplayfalse: destroys its own object while the jukebox is dismissed.
#include "core/audio/musicplayfalse.h"

#include "core/audio/zuvevozedited.h"

namespace arcade {

void musicplayfalse::update() {
  if (zuvevozedited::destroythis) destroy(gameObject());
}

ARCADE_COMPONENT(musicplayfalse) {}

}  // namespace arcade
