// chestopen: the chest of the key-and-chest duel. Only the key's owner opens it; opening stops both
// players and shows the star-rating panel. Player 1 opening it can no longer be hit.
#pragma once
#include "platform/game.h"

namespace arcade {

class chestopen : public Component {
public:
  static inline int chestkey = 0;  // the key's owner: 0 nobody, 1 player 1, 2 player 2

  Ref<GameObject> ratingspanel;  // the end-of-stage panel, hidden until the chest opens
  Ref<GameObject> winnerText;    // optional: the text that names the winner when the chest opens
  Ref<GameObject> keyLabel;      // optional: the key's label, hidden when the chest opens

  void start() override { chestkey = 0; }
  void onTriggerEnter(GameObject& other) override;

  Task waiter();

private:
  void open(int player);
};

}  // namespace arcade
