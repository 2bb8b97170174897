// pickup: a time extension; the player taking it adds 5 seconds to the stage clock.
#pragma once
#include "platform/game.h"

namespace arcade {

class pickup : public Component {
public:
  static inline float timeplus5 = 0;  // 1: a time extension was just taken

  static constexpr int bonusSeconds = 5;

  const ObjectTemplate* time5 = nullptr;  // the "+5" marker left where it was taken

  void start() override { timeplus5 = 0; }
  void onTriggerEnter(GameObject& other) override;
};

}  // namespace arcade
