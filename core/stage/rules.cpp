// The stage rules on the live stage controller, the hearts and the running score.
#include "core/stage/rules.h"

#include "core/clock/CountdownController.h"
#include "core/clock/hearts.h"
#include "core/score/highscores.h"
#include "core/shared/clock.h"
#include "core/stage/LevelControlScript.h"

namespace arcade::stage {

bool inPlay() {
  const LevelControlScript* stage = LevelControlScript::instance.get();
  return !stage || (!stage->timestop && !stage->stopped);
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

void lose(const std::string& why) {
  if (CountdownController* countdown = findComponent<CountdownController>()) countdown->StartCountdownFor(why);
  else if (LevelControlScript* stage = LevelControlScript::instance.get()) stage->youLose();
}

void takeHeart() {
  // Never below none: two hits in one frame on the last heart must still leave the 0 the clock
  // watches for to open the countdown.
  if (!won() && hearts::health > 0) hearts::health -= 1;
}

void addPoints(int points) { highscores::highscore += float(points); }

}  // namespace arcade::stage
