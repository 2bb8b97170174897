// Slow motion for crashes in the races.
#include "core/clock/timemanager.h"

#include <algorithm>

namespace arcade {

namespace {
constexpr float kNormalFixedStep = 0.02f;
}

void timemanager::DoSlowmotion() {
  setTimeScale(slowdownFactor);
  setFixedDeltaTime(timeScale() * kNormalFixedStep);
  slowing = true;
}

// The physics step shrinks with the time scale and grows back with it, so the physics runs the same
// number of steps per real second throughout, and is back at its normal step once the game is.
void timemanager::update() {
  float scale = std::clamp(timeScale() + (1 / slowdownLength) * unscaledDeltaTime(), 0.0f, 1.0f);
  setTimeScale(scale);
  if (!slowing) return;
  if (scale < 1) {
    setFixedDeltaTime(scale * kNormalFixedStep);
  } else {
    setFixedDeltaTime(kNormalFixedStep);
    slowing = false;
  }
}

// The time scale outlives the scene: a scene left in the middle of a slow motion would stay slow, with
// nothing to bring it back.
void timemanager::onDestroy() {
  if (!slowing) return;
  setTimeScale(1);
  setFixedDeltaTime(kNormalFixedStep);
  slowing = false;
}

ARCADE_COMPONENT(timemanager) {
  c.field("slowdownFactor", &timemanager::slowdownFactor);
  c.field("slowdownLength", &timemanager::slowdownLength);
  c.method("DoSlowmotion", &timemanager::DoSlowmotion);
}

}  // namespace arcade
