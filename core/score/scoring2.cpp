// scoring2: grades the two-gate bonus 2 when passed first.
#include "core/score/scoring2.h"

namespace arcade {

ARCADE_COMPONENT(scoring2) {}

}  // namespace arcade
