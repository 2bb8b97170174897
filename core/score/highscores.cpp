// highscores: "Points " and the running score, every frame. When a hit (or a fresh start) clears a
// score the player had built up, the label flashes red for a moment, so the loss does not go unseen.
#include "core/score/highscores.h"

#include <cmath>

namespace arcade {

namespace {
constexpr Color kLost{1, 0.25f, 0.2f, 1};
constexpr float kBlink = 0.15f;  // seconds per half blink
}

void highscores::start() {
  GameObject* label = score ? score.get() : gameObject();
  if (label->ui) color_ = label->ui->color;
  shown_ = highscore;
}

void highscores::update() {
  GameObject* label = score ? score.get() : gameObject();
  if (highscore < shown_) flashLeft_ = lostFlash;
  shown_ = highscore;
  setText(label, "Points " + formatNumber(highscore));
  if (!label->ui) return;
  if (flashLeft_ > 0) {
    flashLeft_ -= deltaTime();
    const bool on = flashLeft_ > 0 && int(std::floor(flashLeft_ / kBlink)) % 2 == 0;
    label->ui->color = on ? kLost : color_;
  } else {
    label->ui->color = color_;
  }
}

ARCADE_COMPONENT(highscores) {
  c.field("score", &highscores::score);
  c.global("highscore", &highscores::highscore);
}

}  // namespace arcade
