// The stage rules on the live stage controller.
#include "core/stage/rules.h"

#include "core/shared/clock.h"
#include "core/stage/LevelControlScript.h"

namespace arcade::stage {

void win() {
  if (LevelControlScript* stage = LevelControlScript::instance.get()) stage->youWin();
}

void winWhenTheClockShows(int seconds) {
  if (shared::Timermobile::timeLeft <= seconds) win();
}

}  // namespace arcade::stage
