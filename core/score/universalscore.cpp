// universalscore: the player takes it once; 100 points, a marker, and a place for every pickup from the 13th.
#include "core/score/universalscore.h"

#include "core/score/highscores.h"
#include "core/shared/racing.h"

namespace arcade {

void universalscore::start() { scoreaddintion = 0; }

void universalscore::onTriggerEnter(GameObject& other) {
  if (other.tag != "Player" || taken_) return;
  taken_ = true;
  shared::livescore::correction += 1;
  highscores::highscore += scoreaddintion + 100;
  instantiate(popup100, gameObject()->position(), gameObject()->rotation());
  destroy(gameObject());
  if (shared::livescore::correction >= 13) shared::livescore::movelist += 1;
}

ARCADE_COMPONENT(universalscore) {
  c.field("scoreaddintion", &universalscore::scoreaddintion);
  c.field("popup100", &universalscore::popup100);
}

}  // namespace arcade
