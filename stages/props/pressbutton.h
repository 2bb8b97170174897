// pressbutton: a start screen's wait. Any movement key (W, A, S or D) going down opens the menu.
#pragma once
#include "platform/game.h"

namespace arcade {

class pressbutton : public Component {
public:
  static constexpr int menuScene = 1;

  void update() override {
    if (keyDown(Key::W) || keyDown(Key::A) || keyDown(Key::D) || keyDown(Key::S)) loadScene(menuScene);
  }
};

}  // namespace arcade
