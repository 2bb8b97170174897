// picked: registration.
#include "stages/props/picked.h"

namespace arcade {

ARCADE_COMPONENT(picked) { c.method("coinspicked", &picked::coinspicked); }

}  // namespace arcade
