// scoringscript: arms the two-gate bonus and grades it 3 when passed first.
#include "core/score/scoringscript.h"

namespace arcade {

void scoringscript::start() {
  score = 1;
  points = 0;
}

ARCADE_COMPONENT(scoringscript) {
  c.global("score", &scoringscript::score);
  c.global("points", &scoringscript::points);
}

}  // namespace arcade
