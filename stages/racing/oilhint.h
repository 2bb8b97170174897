// oilhint: tells the keyboard race's driver why the car crawls. An oil hit leaves the car below its
// cruising speed until turbo is pressed and let go again; while it is below, `label` shows (its text
// is the scene's: "Oil! Tap turbo (S) to recover"), and it hides again once the car is back to speed, and
// when play is over.
#pragma once
#include "platform/game.h"

namespace arcade {

class oilhint : public Component {
public:
  Ref<GameObject> label;  // set in the scene, hidden at the start

  void update() override;
};

}  // namespace arcade
