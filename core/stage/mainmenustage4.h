// mainmenustage4: a stage exit; the player walking into it returns to the title scene.
#pragma once
#include "platform/game.h"

namespace arcade {

class mainmenustage4 : public Component {
public:
  void onTriggerEnter(GameObject& other) override;
};

}  // namespace arcade
