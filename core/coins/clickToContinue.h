// clickToContinue: the coin screen; spends a coin to start paid play or enters the menu.
#pragma once
#include "platform/game.h"

namespace arcade {

class clickToContinue : public Component {
public:
  static inline int freeplayon = 0;  // play mode: 0 paid play, 1 free play, 2 none chosen yet

  static constexpr int paidPlay = 0, freePlay = 1, noMode = 2;

  void start() override;
  void update() override;
  // The menu button: enters the menu when a coin is left, and spends one in any case.
  void click(int ChangeToScene);
};

}  // namespace arcade
