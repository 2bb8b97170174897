// p1wins: the end screen and the cash-out screens: closing a game (a paid one earns the operator
// 0.25), paying out 100, feedback mail, and back to the title.
#pragma once
#include "platform/game.h"

namespace arcade {

class p1wins : public Component {
public:
  static constexpr float paidGameEarnings = 0.25f;
  static constexpr float payout = 100;

  void update() override;

  void play();
  void no100();
  void sendbutton();
  void backbutton();
  void proceed();
  Task free();
};

}  // namespace arcade
