// bosshazard: a boss's hazard, one design over the class-wide fields of the stage's fighter. The
// fighter entering its trigger volume while the hazard is armed (`oneheart` 3) and the fighter's
// `onehit` is set is hit: the run's score is closed out and the hit sequence (`waiter`) plays
// "damage", "attack01" and "walk" on the fighter, puts it back at `point` and takes a heart. Because
// `onehit` is class-wide, one hit disarms every hazard of the stage until its sequence ends.
#pragma once
#include "core/clock/hearts.h"
#include "core/score/pointsrecord.h"
#include "platform/game.h"

namespace arcade {

template <class Self, class Fighter>
class bosshazard : public Component {
public:
  float oneheart = 3;      // 3 armed, 2 while its hit sequence runs
  Ref<GameObject> punch;   // object whose first sound plays twice at the hit; the hazard's own first sound when unset
  Ref<GameObject> blast;   // object whose first sound plays with the recoil; the hazard's own second sound when unset
  Ref<GameObject> player, point;

  void onTriggerEnter(GameObject& other) override {
    if (other.tag != "Player" || oneheart != 3 || !Fighter::onehit) return;
    Fighter::onehit = false;
    oneheart = 2;
    pointsrecord::closeOutRun();
    startCoroutine("waiter");
  }

  Task waiter() {
    Fighter::input = false;
    co_await wait(0);
    playSound(punch, 0);
    playState("damage");
    playSound(punch, 0);
    co_await wait(0.5f);
    playState("attack01");
    playSound(blast, 1);
    co_await wait(1.2f);
    playState("walk");
    if (player && point) player->setPosition(point->position());
    hearts::health -= 1;
    co_await wait(0.1f);
    Fighter::input = true;
    Fighter::onehit = true;
    oneheart = 3;
  }

private:
  void playSound(const Ref<GameObject>& source, size_t ownIndex) {
    AudioSource* s = source ? source->sound(0) : gameObject()->sound(ownIndex);
    if (s) s->play();
  }
  static void playState(const std::string& state) {
    if (Animator* a = Fighter::anim.get()) a->play(state);
  }
};

template <class T>
void registerBossHazard(ClassBuilder<T>& c) {
  c.template field<float>("oneheart", &T::oneheart);
  c.template field<Ref<GameObject>>("punch", &T::punch);
  c.template field<Ref<GameObject>>("blast", &T::blast);
  c.template field<Ref<GameObject>>("player", &T::player);
  c.template field<Ref<GameObject>>("point", &T::point);
  c.sequence("waiter", &T::waiter);
}

}  // namespace arcade
