// passthrough: objects that player 2 walks through. From the first touch by an object tagged
// "Player2" on, the two colliders never meet again (for as long as both exist).
#pragma once
#include "platform/game.h"

namespace arcade {

template <class Self>
class passthrough : public Component {
public:
  void onCollisionEnter(const Collision& c) override {
    if (!c.other || c.other->tag != "Player2") return;
    ignoreCollision(c.other->collider.get(), gameObject()->collider.get());
  }
};

class jumpup : public passthrough<jumpup> {};
class donotcollide : public passthrough<donotcollide> {};

}  // namespace arcade
