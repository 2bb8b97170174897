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
  Ref<GameObject> caption;     // the "STAGE" label beside it, set in the scene: it takes the number over
                               // when a won stage hides this label, so the stage stays named
  // What the caption reads in the mini-games, so they are not named like the stages of the chain.
  static constexpr const char* miniGameCaption = "MINI-GAME";

  void start() override;
  void update() override;
  void onDisable() override;

private:
  bool captioned_ = false;  // the caption already carries the number
  bool miniGameNamed_ = false;
};

}  // namespace arcade
