// Turns a drawn vehicle's wheels as far as the vehicle rolls, so they turn with its speed, stand
// with it and run backwards when it backs. It sits on the vehicle's drawn model and measures how far
// that model moved along its forward axis since the last frame; each wheel turns about its axle (its
// own `axle`, a cylinder lying on its side turns about its own y) by that distance over `radius`.
// Drawn only: the wheels hold no collider and nothing the rules read.
#pragma once
#include <vector>

#include "platform/game.h"

namespace arcade {

class wheelspin : public Component {
public:
  std::vector<Ref<GameObject>> wheels;
  float radius = 0.35f;
  Vec3 axle{0, 1, 0};

  void start() override;
  void lateUpdate() override;

  float turned() const { return turned_; }  // degrees rolled since the start, forward positive

private:
  std::vector<Quat> rest_;
  std::vector<float> sense_;  // +1 where the wheel's axle points to the vehicle's right, else -1
  Vec3 last_;
  float turned_ = 0;
};

}  // namespace arcade
