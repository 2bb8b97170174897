// attack: the W key sends the player's army against the army of enemytroopscounter (place 29).
#pragma once
#include "platform/game.h"

namespace arcade {

class attack : public Component {
public:
  void update() override;
  void battle();
};

}  // namespace arcade
