// nextbuttonoff: hides the way forward once an easier difficulty was chosen.
#pragma once
#include "platform/game.h"

namespace arcade {

class nextbuttonoff : public Component {
public:
  Ref<GameObject> nextbutton;

  void update() override;
};

}  // namespace arcade
