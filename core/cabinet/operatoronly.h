// operatoronly: an object for the operator's eyes (the earnings caption); gone from the player's
// screens on a cabinet whose earnings counter is switched off.
#pragma once
#include "platform/game.h"

namespace arcade {

class operatoronly : public Component {
public:
  void start() override;
};

}  // namespace arcade
