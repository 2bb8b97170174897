// highscores: "Points " and the running score, every frame.
#include "core/score/highscores.h"

namespace arcade {

void highscores::update() {
  GameObject* label = score ? score.get() : gameObject();
  setText(label, "Points " + formatNumber(highscore));
}

ARCADE_COMPONENT(highscores) {
  c.field("score", &highscores::score);
  c.global("highscore", &highscores::highscore);
}

}  // namespace arcade
