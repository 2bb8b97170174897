#include "effects/props/wheelspin.h"

#include <cmath>

namespace arcade {

void wheelspin::start() {
  rest_.clear();
  sense_.clear();
  const GameObject* self = gameObject();
  // Rolling forward turns the top of a wheel forward: about the axis up x forward.
  const Vec3 roll = cross(self->up(), self->forward());
  for (const Ref<GameObject>& w : wheels) {
    const GameObject* wheel = w.get();
    if (!ARCADE_ASSERT(wheel)) {
      rest_.push_back({});
      sense_.push_back(1);
      continue;
    }
    rest_.push_back(wheel->localRotation());
    sense_.push_back(dot(wheel->rotation().rotate(axle), roll) >= 0 ? 1.0f : -1.0f);
  }
  last_ = self->position();
}

void wheelspin::lateUpdate() {
  const GameObject* self = gameObject();
  const Vec3 now = self->position();
  const float rolled = dot(now - last_, self->forward());
  last_ = now;
  if (rolled == 0 || radius <= 0) return;
  turned_ = std::fmod(turned_ + rolled / radius * 57.29578f, 360.0f);
  for (size_t i = 0; i < wheels.size() && i < rest_.size(); ++i)
    if (GameObject* wheel = wheels[i].get())
      wheel->setLocalRotation((rest_[i] * Quat::axisAngle(axle, sense_[i] * turned_)).normalized());
}

ARCADE_COMPONENT(wheelspin) {
  c.field("wheels", &wheelspin::wheels);
  c.field("radius", &wheelspin::radius);
  c.field("axle", &wheelspin::axle);
}

}  // namespace arcade
