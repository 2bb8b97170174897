// racewinner: names the first player through the two-player race's finish on screen, in the second
// before the winner's scene loads (`label` shows `player1` or `player2`, texts the scene may set); a
// later arrival changes nothing. It sits beside the finish's own component on the same trigger.
#pragma once
#include <string>

#include "platform/game.h"

namespace arcade {

class racewinner : public Component {
public:
  Ref<GameObject> label;  // set in the scene, hidden at the start
  std::string player1 = "PLAYER 1 WINS!";
  std::string player2 = "PLAYER 2 WINS!";

  void onTriggerEnter(GameObject& other) override;

private:
  bool named = false;
};

}  // namespace arcade
