// soundtest: one play of the key-collected sound.
#include "core/audio/soundtest.h"

#include "core/audio/audioscript.h"

namespace arcade {

void soundtest::start() {
  if (AudioSource* s = audioscript::keycollected.get()) s->play();
}

ARCADE_COMPONENT(soundtest) {}

}  // namespace arcade
