// playersmanager: shows player 2 only while two-player mode is on; M hides it for that frame.
#pragma once
#include "stages/duel/twoplayers.h"

namespace arcade {

class playersmanager : public Component {
public:
  Ref<GameObject> player2;

  void start() override { hide(player2.get()); }
  void update() override {
    if (!twoplayers::players) return;
    show(player2.get());
    if (keyDown(Key::M)) hide(player2.get());
  }
};

}  // namespace arcade
