// carspeed, carspeed1 ... carspeed4: the computer cars' drivers. carspeed drives straight ahead at 10
// units per second (traffic without a route); the numbered ones follow a route, each at its own
// class-wide speed.
#pragma once
#include "platform/game.h"
#include "stages/racing/driver.h"
#include "stages/racing/waypoints.h"
#include "stages/racing/waypoints2.h"

namespace arcade {

class carspeed : public Component {
public:
  float speed = 10;

  void start() override { speed = 10; }
  void update() override { gameObject()->translate({0, 0, speed * deltaTime()}); }
};

// A driver on `Route` at `Speed` units per second, its speed class-wide to the class `Self`.
template <class Self, class Route, int Speed>
class routespeed : public driver<Self, Route> {
public:
  static constexpr float startSpeed = Speed;
  static inline float speed = startSpeed;
};

class carspeed1 : public routespeed<carspeed1, waypoints, 35> {};
class carspeed2 : public routespeed<carspeed2, waypoints2, 30> {};
class carspeed3 : public routespeed<carspeed3, waypoints2, 34> {};
class carspeed4 : public routespeed<carspeed4, waypoints2, 26> {};

}  // namespace arcade
