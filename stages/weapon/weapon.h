// weapon, weapon2: the auto-firing weapon. It fires by itself once a period, faster from its 10th
// shot (rank 1) and with double damage from its 30th (rank 2). Every shot costs the current target
// hit points, hit or miss: the target's hit points are the weapon class's `experience`, which the
// target reads. weapon2 is the same weapon with a field of its own that no target reads.
#pragma once
#include "platform/game.h"

namespace arcade {

template <class Self>
class autoweapon : public Component {
public:
  static constexpr float rankHeadStart = 0.35f;  // a ranked weapon's timer starts here after a shot
  static constexpr float targetHitPoints = 10;
  static inline float experience = 0;  // the current target's hit points

  float attack_Timer = 1;  // seconds since the last shot
  float current_Attack_Timer = 0;
  bool canAttack = false;
  float level = 1;
  int rank = 0;
  Ref<GameObject> firepoint;
  const ObjectTemplate* bulletprefab = nullptr;
  Ref<Animator> anim;

  void start() override {
    level = 1;
    rank = 0;
    current_Attack_Timer = attack_Timer;
    anim = gameObject()->animator.get();
    experience = targetHitPoints;
  }

  void update() override {
    attackStep();
    if (level == 10) rank = 1;
    else if (level == 30) rank = 2;
  }

private:
  void attackStep() {
    attack_Timer += deltaTime();
    if (attack_Timer > current_Attack_Timer) canAttack = true;
    else if (!canAttack) return;
    canAttack = false;
    attack_Timer = 0;
    GameObject* from = firepoint ? firepoint.get() : gameObject();
    instantiate(bulletprefab, from->position(), from->rotation());
    if (Animator* a = anim.get()) a->play("Damage");
    experience -= 1;
    level += 1;
    if (rank == 2) {
      attack_Timer = rankHeadStart;
      experience -= 1;
    } else if (rank == 1) {
      attack_Timer = rankHeadStart;
    }
  }
};

template <class T>
void registerWeapon(ClassBuilder<T>& c) {
  c.template field<float>("attack_Timer", &T::attack_Timer);
  c.template field<Ref<GameObject>>("firepoint", &T::firepoint);
  c.template field<const ObjectTemplate*>("bulletprefab", &T::bulletprefab);
  c.global("experience", &T::experience);
}

class weapon : public autoweapon<weapon> {};
class weapon2 : public autoweapon<weapon2> {};

}  // namespace arcade
