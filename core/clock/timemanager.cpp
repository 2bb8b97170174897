// Slow motion for crashes in the races.
#include "core/clock/timemanager.h"

#include <algorithm>

namespace arcade {

namespace {
constexpr float kNormalFixedStep = 0.02f;
}

void timemanager::DoSlowmotion() {
  setTimeScale(slowdownFactor);
  // The physics step stays this short after the slow motion ends.
  setFixedDeltaTime(timeScale() * kNormalFixedStep);
}

void timemanager::update() {
  float scale = timeScale() + (1 / slowdownLength) * unscaledDeltaTime();
  setTimeScale(std::clamp(scale, 0.0f, 1.0f));
}

ARCADE_COMPONENT(timemanager) {
  c.field("slowdownFactor", &timemanager::slowdownFactor);
  c.field("slowdownLength", &timemanager::slowdownLength);
  c.method("DoSlowmotion", &timemanager::DoSlowmotion);
}

}  // namespace arcade
