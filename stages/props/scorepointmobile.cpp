// scorepointmobile: the finish and its record.
#include "stages/props/scorepointmobile.h"

#include "core/clock/Timermobile.h"
#include "core/clock/timer8.h"
#include "core/shared/players.h"

namespace arcade {

// Loads the saved record into the shared field that onTriggerEnter compares against.
void scorepointmobile::start() { timer8::highscore = prefs().getInt("abc", 0); }

void scorepointmobile::onTriggerEnter(GameObject& other) {
  if (other.tag != "Player") return;
  shared::ballmobile::speed = 0;
  // Strictly lower wins: against a record of 40, 38 is stored, while 40 leaves both copies
  // untouched.
  if (Timermobile::timeLeft < timer8::highscore) {
    timer8::highscore = Timermobile::timeLeft;
    prefs().setInt("abc", timer8::highscore);
  }
}

ARCADE_COMPONENT(scorepointmobile) {}

}  // namespace arcade
