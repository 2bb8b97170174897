// carhandler: the damage handler of a computer car, one template over the table of what differs:
//
//   Driver      the driver class whose class-wide speed a destruction sets to 0 (every car of it stops)
//   playsDest   "dest" plays on `carparent.anim`
//   explodes    the `effect` template is created at the car
//   removes     the car calls `Die` itself and is gone 2 s later; otherwise it stays stopped in place
//               and `Die` takes it out at once
//
// A "rocket" entering the car's volume takes 10 health and shows health ÷ 50 on the bar. Once the
// health is used up, the next entry of anything destroys the car, once: the wreck is tagged "wreck",
// so rockets fly past it to the cars behind, and nothing that enters it later explodes it again or
// slows the game.
#pragma once
#include "core/clock/timemanager.h"
#include "platform/game.h"
#include "stages/racing/carparent.h"

namespace arcade {

template <class Self, class Driver>
class carhandler : public Component {
public:
  static constexpr float fullHealth = 50;

  Ref<GameObject> healthBar;              // an image whose fill shows the health left
  Ref<GameObject> slowmotion;             // the object holding the scene's `timemanager`
  const ObjectTemplate* effect = nullptr;  // the explosion

  static constexpr const char* wreckTag = "wreck";

  void onTriggerEnter(GameObject& other) override {
    if (wrecked) return;
    float& health = self().health;
    if (other.tag == "rocket") {
      health -= 10;
      if (ARCADE_ASSERT(healthBar && healthBar->ui)) healthBar->ui->fillAmount = health / fullHealth;
    }
    if (health <= 0) destruction();
  }

  void Die() {
    if constexpr (Self::removes) destroy(gameObject(), 2);
    else destroyNow(gameObject());
  }

private:
  Self& self() { return static_cast<Self&>(*this); }

  bool wrecked = false;  // destroyed: nothing entering it counts any more

  void destruction() {
    wrecked = true;
    Driver::speed = 0;
    GameObject* car = gameObject();
    car->tag = wreckTag;
    if constexpr (Self::explodes) instantiate(effect, car->position(), car->rotation());
    if constexpr (Self::playsDest) {
      if (Animator* a = carparent::anim.get()) a->play("dest");
    }
    timemanager* manager = slowmotion ? slowmotion->get<timemanager>() : nullptr;
    if (ARCADE_ASSERT(manager)) manager->DoSlowmotion();
    if constexpr (Self::removes) Die();
  }
};

template <class T>
void registerCarhandler(ClassBuilder<T>& c) {
  c.template field<Ref<GameObject>>("healthBar", &T::healthBar);
  c.template field<Ref<GameObject>>("slowmotion", &T::slowmotion);
  if (T::explodes) c.template field<const ObjectTemplate*>("effect", &T::effect);
  c.method("Die", &T::Die);
}

}  // namespace arcade
