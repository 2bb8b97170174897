// scorereceiver: the end of the two-gate bonus; pays by the grade and arms the gates again.
#pragma once
#include "platform/game.h"

namespace arcade {

class scorereceiver : public Component {
public:
  const ObjectTemplate* popup100 = nullptr;
  const ObjectTemplate* popup50 = nullptr;

  void onTriggerEnter(GameObject& other) override;
};

}  // namespace arcade
