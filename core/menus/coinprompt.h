// coinprompt: the title's one message, what the player can do now ("PRESS U TO START" with a credit,
// "INSERT COIN" without), and its keys line and menu button with their coin price, which a free-play
// cabinet leaves out (its own sign, freeplaysign, says "FREE PLAY").
#pragma once
#include "platform/game.h"

namespace arcade {

class coinprompt : public Component {
public:
  Ref<GameObject> prompt;      // the big message (empty: its own object)
  Ref<GameObject> keys;        // the keys line
  Ref<GameObject> menuButton;  // the play-mode menu button

  static constexpr const char* kStart = "PRESS U TO START";
  static constexpr const char* kInsert = "INSERT COIN";
  static constexpr const char* kKeys = "C  insert a coin      U  start stage 1 (1 coin)      J  play-mode menu";
  static constexpr const char* kFreeKeys = "U  start stage 1      J  play-mode menu";
  static constexpr const char* kMenu = "Play-mode menu (1 coin)";
  static constexpr const char* kFreeMenu = "Play-mode menu";

  void update() override;
};

}  // namespace arcade
