// bosshazard: a boss's hazard, one design over the class-wide fields of the stage's fighter. The
// fighter entering its trigger volume while the hazard is armed (`oneheart` 3) and the fighter's
// `onehit` is set is hit: the run's score is closed out and the stage kit's hit sequence (`waiter`)
// plays "damage", "attack01" and "walk" on the fighter, puts it back at `point` and takes a heart.
// Because `onehit` is class-wide, one hit disarms every hazard of the stage until its sequence ends.
#pragma once
#include "core/score/pointsrecord.h"
#include "platform/game.h"
#include "stages/kit/hazard.h"

namespace arcade {

template <class Self, class Fighter>
class bosshazard : public kit::hazard<Self>, public kit::latch {
public:
  static constexpr kit::HitSteps steps = kit::kFullHit;

  void onTriggerEnter(GameObject& other) override {
    if (other.tag != "Player" || !strike<Fighter>()) return;
    pointsrecord::closeOutRun();
    this->startCoroutine("waiter");
  }

  Task waiter() { return this->template hit<Fighter>(this->player); }
  void respawn(GameObject* fighter) { this->putBack(fighter, this->point.get()); }
};

template <class T>
void registerBossHazard(ClassBuilder<T>& c) {
  c.template field<float>("oneheart", &T::oneheart);
  kit::registerHitFields(c, false);
  c.sequence("waiter", &T::waiter);
}

}  // namespace arcade
