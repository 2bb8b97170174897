// P2collisions: the finish of the two-player race. The first player through it wins: the winner
// plays "attack01" and a second later the scene for that winner loads (player 1 build index 6,
// player 2 build index 5). A later entry does nothing.
#pragma once
#include "platform/game.h"

namespace arcade {

class P2collisions : public Component {
public:
  bool oneheart = true;  // armed until the first player arrives

  static constexpr int player1WinScene = 6;
  static constexpr int player2WinScene = 5;

  void start() override { oneheart = true; }
  void onTriggerEnter(GameObject& other) override;

  Task waiter();      // player 1 won
  Task p2collided();  // player 2 won
};

}  // namespace arcade
