// cabinetwatch: the cabinet around the game, one for the whole run. It follows each game from its
// first stage to the title (play time, the stage it ended on, its best running score), asks for
// initials when that score makes the table, opens the service screen on the service key (F2, the
// gamepad's operator button) and the pause on Escape (the gamepad's Select).
#pragma once
#include "platform/game.h"

namespace arcade {

class cabinetwatch : public Component {
public:
  static inline Ref<cabinetwatch> instance;
  static inline int lastScene = -1;
  static inline bool gameRunning = false;
  static inline float gameScore = 0;    // the highest running score of the game so far
  static inline int gameStage = 0;      // the furthest stage of the game
  static inline float gameSeconds = 0;  // play time of the game not yet booked

  void awake() override;
  void update() override;

  static bool isPlayScene(const std::string& name);
  void sceneChanged(int from, int to);
  void endGame(int to);
};

}  // namespace arcade
