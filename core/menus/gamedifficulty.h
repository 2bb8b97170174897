// gamedifficulty: the easier-difficulty buttons of the duel and mini-game scenes.
#pragma once
#include "platform/game.h"

namespace arcade {

class gamedifficulty : public Component {
public:
  static inline bool easymode = false;  // an easier difficulty was chosen in this scene

  static constexpr float easySpeed = 2.8f, veryEasySpeed = 3.3f;

  void start() override;
  void easy();
  void veryeasy();
};

}  // namespace arcade
