// The 100-second clocks and their registration.
#include "core/clock/Timer.h"

#include "core/coins/Credits.h"

namespace arcade {

template <class Self, bool MovesPlayer>
void HundredSecondClock<Self, MovesPlayer>::update() {
  setText(countdownText.get(), "Time : " + formatNumber(timeLeft));
  if (timeLeft <= 0) {
    stopCoroutine("LoseTime");
    setText(countdownText.get(), "Times Up!");
    if constexpr (MovesPlayer) {
      if (player && point) player->setPosition(point->position());
    }
  }
  if (keyDown(Key::V) && timeLeft <= 1 && Credits::spend(Credits::Reason::Replay)) Scene2();
}

// update is defined in this file, so these instantiations supply it to code that sees only the
// header; another clock needs its own line.
template class HundredSecondClock<Timer, true>;
template class HundredSecondClock<Timer5, false>;

namespace {
template <class T>
void registerClock(ClassBuilder<T>& c) {
  c.template field<Ref<GameObject>>("countdownText", &T::countdownText);
  c.global("timeLeft", &T::timeLeft);
  // The address of an inherited method has the base class's pointer type; the cast makes it a
  // member pointer of T.
  c.sequence("LoseTime", static_cast<Task (T::*)()>(&T::LoseTime));
  c.method("Scene2", static_cast<void (T::*)()>(&T::Scene2));
}
}  // namespace

ARCADE_COMPONENT(Timer) {
  registerClock(c);
  c.field<Ref<GameObject>>("player", &Timer::player);
  c.field<Ref<GameObject>>("point", &Timer::point);
}

ARCADE_COMPONENT(Timer5) { registerClock(c); }

}  // namespace arcade
