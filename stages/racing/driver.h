// driver: a computer car's driver, one template over the driver class and its route. The car slides
// straight at its target waypoint at the class-wide `speed` (without turning), takes the next one
// within 0.4 of it, and leaves the scene at the last. The speed belongs to the class: a car starting
// sets it for every car of its class, and a destruction that stops the class stops them all.
#pragma once
#include <algorithm>

#include "platform/game.h"

namespace arcade {

template <class Self, class Route>
class driver : public Component {
public:
  static constexpr float arrival = 0.4f;

  Ref<GameObject> target;
  int wavepointIndex = 0;

  void start() override {
    if (!Route::points.empty()) target = Route::points[0];
    Self::speed = Self::startSpeed;
  }

  void update() override {
    GameObject* at = target.get();
    if (!at) return;
    GameObject* car = gameObject();
    const Vec3 toTarget = at->position() - car->position();
    // The step never carries the car past its waypoint, so a long frame cannot make it circle one.
    const float step = std::min(Self::speed * deltaTime(), toTarget.length());
    car->translate(toTarget.normalized() * step, false);
    if (distance(car->position(), at->position()) > arrival) return;
    const auto& points = Route::points;
    if (wavepointIndex >= int(points.size()) - 1) {
      destroy(car);
      return;
    }
    ++wavepointIndex;
    target = points[wavepointIndex];
  }
};

template <class T>
void registerDriver(ClassBuilder<T>& c) {
  c.global("speed", &T::speed);
}

}  // namespace arcade
