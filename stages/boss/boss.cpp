// The kicking boss's attack cycle.
#include "stages/boss/boss.h"

namespace arcade {

// Plays three boss animations in timed order from a coroutine that start() launches.
void boss::start() {
  startCoroutine("Example");
  anim = gameObject()->animator.get();
}

Task boss::Example() {
  // Comes before the first read of anim, which start() fills only after starting this coroutine.
  co_await wait(0);
  if (Animator* a = anim.get()) a->play("kick");
  co_await wait(8);
  if (Animator* a = anim.get()) a->play("football");
  co_await wait(8);
  if (Animator* a = anim.get()) a->play("frontKick");
  co_await wait(20);
}

ARCADE_COMPONENT(boss) {
  c.global("anim", &boss::anim);
  c.sequence("Example", &boss::Example);
}

}  // namespace arcade
