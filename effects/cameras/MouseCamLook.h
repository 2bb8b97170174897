// First-person mouse look: the raw mouse movement, smoothed, turns the character it sits on (left and
// right) and pitches the camera (up and down, without a limit). The smoothing keeps the view turning
// for a few frames after the mouse stops.
#pragma once
#include "platform/game.h"

namespace arcade {

class MouseCamLook : public Component {
public:
  float sensitivity = 5;
  float smoothing = 2;         // also the divisor of the smoothing step
  Ref<GameObject> character;   // the camera's parent, found at start
  Vec2 mouseLook;              // accumulated degrees: x turn, y pitch
  Vec2 smoothV;                // smoothed mouse movement of the last frame

  void start() override;
  void update() override;
};

}  // namespace arcade
