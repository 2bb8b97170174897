// Components the benchmarks and the whole-process frame measurement share: each does one kind of
// per-frame work, so a scene of many copies shows what that work costs.
#pragma once
#include "platform/game.h"

namespace arcade::bench {

// Does nothing every frame: what the engine's call itself costs.
class Idler : public Component {
public:
  int frames = 0;
  void update() override { ++frames; }
};

// Moves its object every frame.
class Mover : public Component {
public:
  void update() override { gameObject()->translate({0.5f * deltaTime(), 0, 0}); }
};

// Moves and sets its rotation every frame, as the player controllers do.
class Turner : public Component {
public:
  float heading = 0;
  void update() override {
    gameObject()->translate({0, 0, 0.5f * deltaTime()});
    heading += 30 * deltaTime();
    gameObject()->setRotation(Quat::euler(0, heading, 0));
  }
};

// A timed sequence that waits one second, for ever.
class Waiter : public Component {
public:
  Task Loop() {
    for (;;) co_await wait(1);
  }
  void start() override { startCoroutine("Loop"); }
};

}  // namespace arcade::bench
