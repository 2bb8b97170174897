// insertcoin: freezes the game when its object appears; its button toggles the freeze.
#pragma once
#include "platform/game.h"

namespace arcade {

class insertcoin : public Component {
public:
  bool isPaused = false;

  void awake() override;
  void pauseGame();
};

}  // namespace arcade
