// The rollers and the survival win.
#include "stages/obstacles/rollers.h"

#include "core/clock/Timermobile.h"
#include "core/stage/LevelControlScript.h"

namespace arcade {

// Runs a one-time animation sequence alongside a per-frame check of the stage clock.
void rollers::start() {
  startCoroutine("Example");
  // Example reads anim only after its 17 s wait, so setting it after the coroutine starts is in
  // time.
  anim = gameObject()->animator.get();
}

void rollers::update() {
  if (Timermobile::timeLeft > kWinClock) return;
  if (LevelControlScript* stage = LevelControlScript::instance.get()) stage->youWin();
}

Task rollers::Example() {
  co_await wait(17);
  if (Animator* a = anim.get()) a->play("rollers");
  co_await wait(14);
}

ARCADE_COMPONENT(rollers) { c.sequence("Example", &rollers::Example); }

}  // namespace arcade
