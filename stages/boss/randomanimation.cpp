// The helicopter's manoeuvre draws.
#include "stages/boss/randomanimation.h"

namespace arcade {

// The clock runs in a coroutine and update reads it every frame, drawing and logging a number even
// when there is no animator.
void randomanimation::start() {
  timeLeft = 60;
  anim = gameObject()->animator.get();
  startCoroutine("LoseTime");
}

void randomanimation::update() {
  number = randomInt(1, 3);
  log::info(std::to_string(number));
  Animator* a = anim.get();
  if (!a) return;
  // Whole steps from 60 stay exact in a float, so equality is reliable: 34 is reached after 26
  // ticks.
  if (timeLeft == 34 || timeLeft == 29 || timeLeft == 24 || timeLeft == 19) a->play(number == 1 ? "wingleft" : "heliright");
  if (timeLeft == 14) a->play("missiles");
}

Task randomanimation::LoseTime() {
  for (;;) {
    co_await wait(1);
    timeLeft -= 1;
  }
}

ARCADE_COMPONENT(randomanimation) {
  c.global("anim", &randomanimation::anim);
  c.sequence("LoseTime", &randomanimation::LoseTime);
}

}  // namespace arcade
