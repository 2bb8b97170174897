// LevelNumberScript: shows the stage number, the build index minus 1 (minus 13 in the mini-games).
#pragma once
#include "platform/game.h"

namespace arcade {

class LevelNumberScript : public Component {
public:
  static constexpr int firstStage = 2;      // build index shown as stage 1
  static constexpr int firstMinigame = 14;  // build index shown as mini-game 1

  GameObject* text = nullptr;  // its own label
  int sceneIndex = 0;          // the number shown

  void start() override;
  void update() override;
};

}  // namespace arcade
