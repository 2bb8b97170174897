// mousedrag: the mouse, or a finger, pressed on the object's collider drags the object across the
// screen, held `distance` units in front of the main camera.
#pragma once
#include <optional>

#include "platform/game.h"

namespace arcade {

class mousedrag : public Component {
public:
  float distance = 10;

  void onMouseDrag() override { dragTo(input().mousePosition()); }
  void update() override;

private:
  void dragTo(Vec2 screenPoint);
  std::optional<int> finger_;  // the touch that holds the object
};

}  // namespace arcade
