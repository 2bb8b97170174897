// The stage rules on the live stage controller.
#include "core/stage/rules.h"

#include "core/shared/clock.h"
#include "core/stage/LevelControlScript.h"

namespace arcade::stage {

bool inPlay() {
  const LevelControlScript* stage = LevelControlScript::instance.get();
  return !stage || (!stage->timestop && !stage->countingDown);
}

bool won() {
  const LevelControlScript* stage = LevelControlScript::instance.get();
  return stage && stage->timestop;
}

void win() {
  if (LevelControlScript* stage = LevelControlScript::instance.get()) stage->youWin();
}

void winWhenTheClockShows(int seconds) {
  if (shared::Timermobile::timeLeft <= seconds) win();
}

}  // namespace arcade::stage
