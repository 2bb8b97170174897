// bouncepad: the bounce pads as one template. Pads of one class share a bounce count, and the next
// bounce pushes harder as the count grows: 200, 300, 200, 400, then 400 on and on. A bounce on a pad
// of the other class (or on a jumppad2) starts the other series again, and so does any pad of the
// class starting. Each pad class supplies `jumpscount` and `resetOtherSeries()`.
#pragma once
#include "platform/game.h"

namespace arcade {

template <class Self>
class bouncepad : public Component {
public:
  int force = 200;  // upward force of the next bounce

  void start() override {
    Self::jumpscount = 0;
    force = 200;
  }

  void update() override {
    switch (Self::jumpscount) {
      case 0: force = 200; break;
      case 1: force = 300; break;
      case 2: force = 200; break;
      case 3: force = 400; break;
      default: break;  // stays at 400
    }
  }

  void onCollisionEnter(const Collision& c) override {
    if (!c.body) return;
    c.body->addForce({0, float(force), 0});
    Self::jumpscount += 1;
    Self::resetOtherSeries();
  }
};

template <class T>
void registerBouncePad(ClassBuilder<T>& c) {
  c.template field<int>("force", &T::force);
  c.global("jumpscount", &T::jumpscount);
}

}  // namespace arcade
