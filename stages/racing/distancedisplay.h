// distancedisplay: a distance display, one template over its axis (Self::axis: 0 x, 1 y) and its
// finish text (Self::finish, or none: the display then shows negative distances). Every frame it
// shows "Distance:  12.3  meters", the checkpoint's position minus its own along the axis.
#pragma once
#include <cstdio>
#include <string>

#include "platform/game.h"

namespace arcade {

template <class Self>
class distancedisplay : public Component {
public:
  Ref<GameObject> checkpoint;
  Ref<GameObject> distanceText;
  float distance = 0;

  void update() override {
    if (!ARCADE_ASSERT(checkpoint)) return;
    distance = along(checkpoint->position()) - along(gameObject()->position());
    char digits[48];
    std::snprintf(digits, sizeof digits, "%.1f", double(distance));
    std::string text = std::string("Distance:  ") + digits + "  meters";
    if constexpr (Self::finish != nullptr) {
      if (distance <= 0) text = Self::finish;
    }
    setText(distanceText.get(), text);
  }

private:
  static float along(Vec3 p) { return Self::axis == 0 ? p.x : p.y; }
};

template <class T>
void registerDistancedisplay(ClassBuilder<T>& c) {
  c.template field<Ref<GameObject>>("checkpoint", &T::checkpoint);
  c.template field<Ref<GameObject>>("distanceText", &T::distanceText);
  c.template field<float>("distance", &T::distance);
}

}  // namespace arcade
