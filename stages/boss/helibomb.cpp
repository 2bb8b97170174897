// The bomb runs: aimed at the fighter when each run starts, so a fighter who keeps still is hit.
#include "stages/boss/helibomb.h"

#include <algorithm>

#include "core/stage/rules.h"
#include "stages/boss/helifire.h"

namespace arcade {

bool helibomb::gunsJammed() { return helifire::timeLeft >= helifire::kStoppedPause; }

void helibomb::start() {
  hide(mark.get());
  stow();
  startCoroutine("bombrun");
}

// Between runs the bomb rides inside the helicopter, so it follows the dives out of harm's way.
void helibomb::update() {
  if (!inRun) stow();
}

void helibomb::stow() {
  if (GameObject* heli = helicopter.get()) gameObject()->setPosition(heli->position());
}

namespace {
constexpr float kLinger = 0.2f;
}

// A run starts every `every` seconds, the first `every` seconds in.
Task helibomb::bombrun() {
  for (float rest = every;;) {
    co_await wait(rest);
    rest = every;
    if (!gunsJammed() || !stage::inPlay() || !player || !helicopter) continue;
    if (helicopter->position().y < minHeight) continue;  // no drop from a dive
    const float x = std::clamp(player->position().x, -reach, reach);
    const Vec3 target{x, ground, player->position().z};
    if (GameObject* m = mark.get()) {
      m->setPosition({x, m->position().y, target.z});
      show(m);
    }
    co_await wait(warn);
    inRun = true;
    const Vec3 from{x, helicopter->position().y, target.z};  // straight down onto the mark
    for (float t = 0; t < fall;) {
      t = std::min(fall, t + deltaTime());
      const float k = t / fall;
      gameObject()->setPosition(from + (target - from) * (k * k));  // it speeds up as it falls
      co_await wait(0);
    }
    if (gameObject()->particles) gameObject()->particles->play();
    if (AudioSource* s = gameObject()->sound(1)) s->play();  // the hazard's blast sound
    hide(mark.get());
    co_await wait(kLinger);  // the burst lingers a moment on the ground
    inRun = false;
    rest = std::max(0.0f, every - warn - fall - kLinger);
  }
}

ARCADE_COMPONENT(helibomb) {
  c.field("player", &helibomb::player);
  c.field("helicopter", &helibomb::helicopter);
  c.field("mark", &helibomb::mark);
  c.field("every", &helibomb::every);
  c.field("warn", &helibomb::warn);
  c.field("fall", &helibomb::fall);
  c.field("ground", &helibomb::ground);
  c.field("reach", &helibomb::reach);
  c.field("minHeight", &helibomb::minHeight);
  c.sequence("bombrun", &helibomb::bombrun);
}

}  // namespace arcade
