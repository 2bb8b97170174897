// menubuttons: the in-game menu buttons: quit, leave for the pause scene, replay for a coin, sound
// on and off, freeze; the P key replays the scene for a coin.
#pragma once
#include <string>

#include "platform/game.h"

namespace arcade {

class menubuttons : public Component {
public:
  bool gamepause = false;
  bool toggle = false;        // true while the sound is muted
  std::string OnSprite, OffSprite;
  std::string OnText, OffText;  // the sound button's caption with each image; empty keeps the caption
  Ref<GameObject> but;        // the sound button

  void start() override;
  void update() override;

  void quit();
  void PauseGame();
  void ContinueGame();
  void sound();
  void gamepausebutton();
};

}  // namespace arcade
