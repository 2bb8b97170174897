// CountdownController: the 10-second continue countdown after time or hearts ran out; a coin
// (or free play) replays the stage, otherwise the stage is lost.
#pragma once
#include "platform/game.h"

namespace arcade {

class CountdownController : public Component {
public:
  int seconds = 10;
  Ref<GameObject> go;         // the countdown panel
  Ref<GameObject> countdown;  // its number label

  void start() override;
  void update() override;
  // A second call runs a second count beside the first.
  void StartCountdown();
  Task DoCountdown();
  // The Continue button.
  void continuebutton();
  Task coinminus();

private:
  static void closeGates();
  void replay();
};

}  // namespace arcade
