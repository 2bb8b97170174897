// universalscore1: a score pickup worth 100 that always buys the racer a ranking place; its marker
// appears at a separate point.
#pragma once
#include "platform/game.h"

namespace arcade {

class universalscore1 : public Component {
public:
  Ref<GameObject> point;     // where the marker appears
  float scoreaddintion = 0;  // added to the 100 points; zeroed at start
  const ObjectTemplate* popup100 = nullptr;

  void start() override;
  void onTriggerEnter(GameObject& other) override;

private:
  bool taken_ = false;
};

}  // namespace arcade
