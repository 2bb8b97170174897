// jukeboxdeactivator: clears the dismissal flag, so the jukebox panel shows again.
#include "core/audio/jukeboxdeactivator.h"

#include "core/audio/zuvevozedited.h"

namespace arcade {

void jukeboxdeactivator::start() { zuvevozedited::destroythis = false; }

ARCADE_COMPONENT(jukeboxdeactivator) {}

}  // namespace arcade
