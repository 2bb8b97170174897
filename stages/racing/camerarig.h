// camerarig: the camera rig of a race, one template over the car it follows. It drives forward at
// that car's forward speed, so it keeps pace through turbo, zones and hits, and pans sideways on D and
// A at its class-wide `speed2` (2, while the car steers at 6), which the boundary zones hold at 0.
// Its rotation stays none: tilt the camera on a child object.
#pragma once
#include "platform/game.h"

namespace arcade {

template <class Self, class Car>
class camerarig : public Component {
public:
  static constexpr float pan = 2;
  static inline float speed2 = pan;

  void start() override { speed2 = pan; }

  void update() override {
    GameObject* rig = gameObject();
    if (key(Key::D)) rig->translate({speed2 * deltaTime(), 0, 0});
    if (key(Key::A)) rig->translate({-speed2 * deltaTime(), 0, 0});
    rig->translate({0, 0, Car::speed * deltaTime()});
    rig->setRotation(Quat::identity());
  }
};

template <class T>
void registerCamerarig(ClassBuilder<T>& c) {
  c.global("speed2", &T::speed2);
}

}  // namespace arcade
