// scorereceiver: grade 3 pays 100 ("perfect"), grade 2 pays 50 ("good"), anything else nothing.
#include "core/score/scorereceiver.h"

#include "core/score/highscores.h"
#include "core/score/scoringscript.h"

namespace arcade {

void scorereceiver::onTriggerEnter(GameObject& other) {
  if (other.tag != "Player") return;
  const ObjectTemplate* marker = nullptr;
  // The grade is the static that bonusgate sets when the player passes an armed gate.
  if (scoringscript::points == 3) {
    log::info("perfect");
    highscores::highscore += 100;
    marker = popup100;
  } else if (scoringscript::points == 2) {
    log::info("good");
    highscores::highscore += 50;
    marker = popup50;
  } else {
    // Leaves before the re-arming below, so a touch without a grade changes nothing.
    return;
  }
  // Arms the gates for another round and clears the grade, so touching the receiver again without
  // passing a gate pays nothing.
  scoringscript::score = 1;
  scoringscript::points = 0;
  instantiate(marker, gameObject()->position(), gameObject()->rotation());
}

ARCADE_COMPONENT(scorereceiver) {
  c.field("popup100", &scorereceiver::popup100);
  c.field("popup50", &scorereceiver::popup50);
}

}  // namespace arcade
