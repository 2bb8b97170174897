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
  Ref<GameObject> reason;     // why the stage stopped ("TIME UP", "OUT OF HEARTS")
  Ref<GameObject> cost;       // what a continue costs and the credits left

  void start() override;
  void update() override;
  // A second call runs a second count beside the first; on a won stage it does nothing.
  void StartCountdown();
  // The same, naming why the stage stopped on the panel.
  void StartCountdownFor(const std::string& why);
  // "Continue: 1 credit (10 left)", or what free play and an empty slot mean.
  static std::string costText();
  Task DoCountdown();
  // The Continue button, and Return while the panel shows.
  void continuebutton();
  Task coinminus();

private:
  static void closeGates();
  void replay();
};

}  // namespace arcade
