// The missile attack and its one clock bonus.
#include "stages/boss/missleattack.h"

#include "core/clock/Timermobile.h"

namespace arcade {

// A coroutine lowers the clock by one each second while update polls it, so the match on 15 holds
// for many frames.
void missleattack::start() {
  timeplus = 1;
  timeLeft = 60;
  anim = gameObject()->animator.get();
  startCoroutine("LoseTime");
}

void missleattack::update() {
  if (timeLeft != kAttackAt) return;
  if (Animator* a = anim.get()) a->play("missileattack");
  // Lowered in the same frame as the bonus, so later frames that still read 15 add nothing.
  if (timeplus == 1) {
    Timermobile::timeLeft += kBonus;
    timeplus = 0;
  }
}

Task missleattack::LoseTime() {
  for (;;) {
    co_await wait(1);
    timeLeft -= 1;
  }
}

ARCADE_COMPONENT(missleattack) {
  c.global("anim", &missleattack::anim);
  c.sequence("LoseTime", &missleattack::LoseTime);
}

}  // namespace arcade
