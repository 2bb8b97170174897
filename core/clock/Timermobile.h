// Timermobile: the 60-second stage clock; at 0 it opens the continue countdown.
#pragma once
#include "core/shared/clock.h"
#include "platform/game.h"

namespace arcade {

class Timermobile : public Component, public shared::Timermobile {
public:
  static constexpr int stageSeconds = 60;

  Ref<GameObject> countDownController;  // the object holding the scene's CountdownController
  Ref<GameObject> countdownText;

  void start() override;
  void update() override;
  Task LoseTime();
  void Scene2();

private:
  void openCountdown(const std::string& why);
};

}  // namespace arcade
