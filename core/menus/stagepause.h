// stagepause: the pause every stage has (the HUD's pause button, Esc or P): the stage stands still
// under the pause panel and resumes where it was, or the player goes to the title.
#pragma once
#include "platform/game.h"

namespace arcade {

class stagepause : public Component {
public:
  Ref<GameObject> panel;  // the pause panel, hidden while playing

  void start() override;
  void update() override;
  void pause();
  void resume();
  void title();
  bool paused() const { return paused_; }

private:
  bool paused_ = false;
  float scaleBefore_ = 1;  // slow motion stays slow after a resume
  void letGo();

  Ref<Component> held_;  // the slow-motion recovery, held while paused
};

}  // namespace arcade
