// checkpointtrigger: the checkpoints as one template over the hazard class whose checkpoint they set
// and the index they set; the fighter entering one sets it every time, so an earlier checkpoint
// entered again moves the respawn point back.
#pragma once
#include "platform/game.h"

namespace arcade {

template <class Hazard, int Index>
class checkpointtrigger : public Component {
public:
  void onTriggerEnter(GameObject& other) override {
    if (other.tag == "Player") Hazard::checkpoint = Index;
  }
};

}  // namespace arcade
