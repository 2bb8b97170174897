// LevelControlScript: the one live stage controller; ends a stage as won or lost and moves on.
#pragma once
#include <string>

#include "platform/game.h"

namespace arcade {

class LevelControlScript : public Component {
public:
  static inline Ref<LevelControlScript> instance;

  // Scene fields.
  const ObjectTemplate* popup22 = nullptr;  // the "+22" marker of each time-bonus step

  bool timestop = false;      // the stage is won
  bool stopped = false;       // play stopped: the continue countdown opened, or the stage is lost
  Ref<GameObject> levelSign, gameOverText, youWinText;
  int sceneIndex = 0;
  int levelPassed = 0;
  std::string afterWin;  // the scene's `nextscene` (object "NextScene"), or empty: the next build index

  void start() override;
  void update() override;

  // The first call shows the win, starts the time bonus and schedules the next scene; later calls
  // do nothing.
  void youWin();
  void youLose();
  void loadNextLevel();
  void loadMainMenu();
  void retry();
  Task timescore();
};

}  // namespace arcade
