// betterjump and betterjumpp2: fall shaping. While the body falls it gets the runner's jump vector ×
// (fallMultiplier − 1) of extra velocity a second, so with the runner's (0, 2, 0) it falls more
// slowly; before any runner started the vector is zero and nothing changes.
#pragma once
#include "core/shared/players.h"
#include "platform/game.h"

namespace arcade {

template <class Self>
class fallshaping : public Component {
public:
  float fallMultiplier = 2.5f;

  void start() override { body_ = gameObject()->body.get(); }
  void update() override {
    if (!body_) return;
    Vec3 v = body_->velocity();
    if (v.y < 0) body_->setVelocity(v + shared::ball::jump * ((fallMultiplier - 1) * deltaTime()));
  }

private:
  Rigidbody* body_ = nullptr;
};

class betterjump : public fallshaping<betterjump> {};
class betterjumpp2 : public fallshaping<betterjumpp2> {};

}  // namespace arcade
