// timemanager: slow motion; the game slows to a crawl and returns to full speed over about 2 s.
#pragma once
#include "platform/game.h"

namespace arcade {

class timemanager : public Component {
public:
  float slowdownFactor = 0.05f;
  float slowdownLength = 2;  // seconds of real time from stop to full speed

  void update() override;
  void onDestroy() override;
  void DoSlowmotion();

private:
  bool slowing = false;  // the physics step follows the time scale back to normal
};

}  // namespace arcade
