// clearscore: destroys its object 1.66 s after it starts.
#include "core/score/clearscore.h"

namespace arcade {

void clearscore::start() { destroy(gameObject(), 1.66f); }

ARCADE_COMPONENT(clearscore) {}

}  // namespace arcade
