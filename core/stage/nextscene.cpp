// Registers the won scene's way on.
#include "core/stage/nextscene.h"

namespace arcade {

ARCADE_COMPONENT(nextscene) { c.field("scene", &nextscene::scene); }

}  // namespace arcade
