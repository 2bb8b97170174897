// mouseclick: a click or a tap on the object named "200" sends the player's army against the army of
// enemytroopscounter7 (place 22, which stops growing at 20 troops).
#pragma once
#include "platform/game.h"

namespace arcade {

class mouseclick : public Component {
public:
  static inline const std::string target = "200";

  void update() override;
  void battle();

  // Whether the main camera's ray through a screen point (pixels, y up) first meets `target`.
  static bool pointsAtTarget(Vec2 screenPoint);
};

}  // namespace arcade
