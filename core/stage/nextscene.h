// nextscene: where a won scene goes when the next build index is not its way on (the last mini-game
// goes back to the title, the touch race on to the next mini-game). The scene sets `scene` to a name
// of the build list; the stage controller reads it at start. A scene without one goes to the next index.
#pragma once
#include <string>

#include "platform/game.h"

namespace arcade {

class nextscene : public Component {
public:
  std::string scene;  // set in the scene: the build-list name a win loads

  // The active scene's way on: the `scene` of its "NextScene" object, or empty for the next build index.
  static std::string wayOn();
  // Loads a won scene's way on: `wayOn` when it names one, else the build index after `sceneIndex`.
  // The stage controller's win and the rating panel's way forward both go through here.
  static void goOn(const std::string& wayOn, int sceneIndex);
};

}  // namespace arcade
