// cash: the operator earnings counter, stored every frame.
#pragma once
#include "platform/game.h"

namespace arcade {

class cash : public Component {
public:
  static inline float earnings = 0;  // operator earnings, in currency units

  static constexpr float operatorStep = 10.01f;  // the B and N keys

  Ref<GameObject> earningscounter;  // the label showing "$Cash:" and the value

  void start() override;
  void update() override;
};

}  // namespace arcade
