// universalscore1: the player takes it once; 100 points, one ranking place, a marker at `point`.
#include "core/score/universalscore1.h"

#include "core/score/highscores.h"
#include "core/shared/racing.h"

namespace arcade {

void universalscore1::start() { scoreaddintion = 0; }

void universalscore1::onTriggerEnter(GameObject& other) {
  if (other.tag != "Player" || taken_) return;
  taken_ = true;
  highscores::highscore += scoreaddintion + 100;
  shared::livescore::movelist += 1;
  GameObject* at = point ? point.get() : gameObject();
  instantiate(popup100, at->position(), at->rotation());
  destroy(gameObject());
}

ARCADE_COMPONENT(universalscore1) {
  c.field("point", &universalscore1::point);
  c.field("scoreaddintion", &universalscore1::scoreaddintion);
  c.field("popup100", &universalscore1::popup100);
}

}  // namespace arcade
