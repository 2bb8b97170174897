// gamedifficulty: sets the mini-game character's speed and marks the scene as made easier.
#include "core/menus/gamedifficulty.h"

#include "core/shared/players.h"

namespace arcade {

void gamedifficulty::start() { easymode = false; }

void gamedifficulty::easy() {
  shared::minigamesmovement::speed = easySpeed;
  easymode = true;
}

void gamedifficulty::veryeasy() {
  shared::minigamesmovement::speed = veryEasySpeed;
  easymode = true;
}

ARCADE_COMPONENT(gamedifficulty) {
  c.global("easymode", &gamedifficulty::easymode);
  c.method("easy", &gamedifficulty::easy);
  c.method("veryeasy", &gamedifficulty::veryeasy);
}

}  // namespace arcade
