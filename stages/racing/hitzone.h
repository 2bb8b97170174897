// hitzone: a hit zone on the road, one template over the car it slows. The car (tag "Player")
// entering it starts another run of `waiter`: speed 5, the "hit" animation a frame later, then after
// 1 s the car's recovery speed (Self::recovery) for Self::recoveryWait seconds. Runs of earlier hits
// go on beside it; the last write of the speed wins. Anything tagged "particle" sets off the zone's
// effect instead.
#pragma once
#include "platform/game.h"

namespace arcade {

template <class Self, class Car>
class hitzone : public Component {
public:
  Ref<GameObject> effect;  // an object whose particles play

  void onTriggerEnter(GameObject& other) override {
    if (other.tag == "Player") startCoroutine("waiter");
    else if (other.tag == "particle") playeffect();
  }

  void playeffect() {
    if (effect && effect->particles) effect->particles->play();
  }

  Task waiter() {
    Car::speed = 5;
    co_await wait(0);
    if (Animator* a = Car::anim.get()) a->play("hit");
    co_await wait(1);
    Car::speed = Self::recovery;
    co_await wait(Self::recoveryWait);
  }
};

template <class T>
void registerHitzone(ClassBuilder<T>& c) {
  c.template field<Ref<GameObject>>("effect", &T::effect);
  c.sequence("waiter", &T::waiter);
  c.method("playeffect", &T::playeffect);
}

}  // namespace arcade
