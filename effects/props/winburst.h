// Bursts over the world as a stage is won: a few volleys of sparks in front of the main camera, one
// after another across the view, each from one of its object's children that has a particle effect.
// Drawn only: it reads whether the stage is won and moves nothing but its own emitters. With the
// setting reduced_motion one small volley stands in the middle of the view.
#pragma once
#include <vector>

#include "platform/game.h"

namespace arcade {

class winburst : public Component {
public:
  int volleys = 6;        // how many bursts, each from the next emitter in turn
  float every = 0.16f;    // seconds between them (a mini-game moves on a second after its win)
  float ahead = 7;        // how far in front of the camera they burst
  float spread = 2.6f;    // how far across the view, to either side of its middle

  void start() override;
  void update() override;
  Task Celebrate();

  int burst() const { return burst_; }  // volleys burst so far

private:
  std::vector<GameObject*> emitters_;
  bool seen_ = false;
  int burst_ = 0;
};

}  // namespace arcade
