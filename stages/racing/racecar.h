// racecar: what the keyboard car and the touch car share, as one template over the car class. Each car
// class gets its own class-wide steering and forward speeds and animator (`CarUserControl.speed` and
// `CarMobileControl1.speed` are separate fields). The car drives forward by itself; speed-up zones
// (trigger volumes tagged "speedup") add 1 to the forward speed every physics step the car is inside
// one, and leaving one drops it back to cruising speed, whatever it was.
#pragma once
#include "platform/game.h"

namespace arcade {

template <class Self>
class racecar : public Component {
public:
  static constexpr float cruising = 19, turbo = 35, steering = 6;

  static inline float speedx = steering;  // leftward steering speed; 0 inside a left boundary zone
  static inline float speedy = steering;  // rightward steering speed; 0 inside a right boundary zone
  static inline float speed = cruising;   // forward speed, which the camera rig keeps pace with
  static inline Ref<Animator> anim;       // the hit zones play "hit" on it

  Ref<GameObject> firepoint;                   // where rockets appear, facing its way
  const ObjectTemplate* bulletprefab = nullptr;  // the rocket

  void start() override {
    anim = gameObject()->animator.get();
    speed = cruising;
    speedx = speedy = steering;
  }

  void onTriggerEnter(GameObject& other) override { speedUp(other); }
  void onTriggerStay(GameObject& other) override { speedUp(other); }
  void onTriggerExit(GameObject& other) override {
    if (other.tag == "speedup") speed = cruising;
  }

protected:
  void fire() {
    if (firepoint && bulletprefab) instantiate(bulletprefab, firepoint->position(), firepoint->rotation());
  }
  void driveForward() { gameObject()->translate({0, 0, speed * deltaTime()}); }
  void steerLeft() { gameObject()->translate({-speedx * deltaTime(), 0, 0}); }
  void steerRight() { gameObject()->translate({speedy * deltaTime(), 0, 0}); }

private:
  static void speedUp(const GameObject& other) {
    if (other.tag == "speedup") speed += 1;
  }
};

// The scene fields and class-wide fields of a car class.
template <class T>
void registerRacecar(ClassBuilder<T>& c) {
  c.template field<Ref<GameObject>>("firepoint", &T::firepoint);
  c.template field<const ObjectTemplate*>("bulletprefab", &T::bulletprefab);
  c.global("speedx", &T::speedx);
  c.global("speedy", &T::speedy);
  c.global("speed", &T::speed);
  c.global("anim", &T::anim);
}

}  // namespace arcade
