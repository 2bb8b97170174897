// universalscore: a score pickup worth 100; enough pickups also buy the racer a ranking place.
#pragma once
#include "platform/game.h"

namespace arcade {

class universalscore : public Component {
public:
  float scoreaddintion = 0;  // added to the 100 points; zeroed at start
  const ObjectTemplate* popup100 = nullptr;

  void start() override;
  void onTriggerEnter(GameObject& other) override;

private:
  bool taken_ = false;  // the object goes at the end of the frame; one payout only
};

}  // namespace arcade
