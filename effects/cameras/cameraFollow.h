// Smooth followers: every frame, after all movement, the object closes a fixed share of the gap to
// its target plus an offset. The share is per frame, so it lags more at lower frame rates.
#pragma once
#include "platform/game.h"

namespace arcade {

class SmoothFollow : public Component {
public:
  Ref<GameObject> target;
  float smoothSpeed = 0.125f;  // share of the remaining distance covered per frame
  Vec3 offset;

  void lateUpdate() override;
};

template <class T>
void registerSmoothFollow(ClassBuilder<T>& c) {
  c.template field<Ref<GameObject>>("target", &T::target);
  c.template field<float>("smoothSpeed", &T::smoothSpeed);
  c.template field<Vec3>("offset", &T::offset);
}

class cameraFollow : public SmoothFollow {};
class cameraFollow2 : public SmoothFollow {};

}  // namespace arcade
