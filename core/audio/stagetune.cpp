// stagetune: the jukebox, once started in the menu, goes on playing its track into the stages until
// the coin screen dismisses it; a stage tune under it would be two songs at once, so it waits.
#include "core/audio/stagetune.h"

#include "core/audio/zuvevozedited.h"

namespace arcade {

bool stagetune::jukeboxPlaying() { return zuvevozedited::isrunning && !zuvevozedited::destroythis; }

void stagetune::update() {
  GameObject* music = tune.get();
  if (!music) return;
  const bool wanted = !jukeboxPlaying();
  if (music->activeSelf() != wanted) show(music, wanted);
}

ARCADE_COMPONENT(stagetune) { c.field("tune", &stagetune::tune); }

}  // namespace arcade
