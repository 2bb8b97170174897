// nextbuttonoff: hides its button in every frame while the easy mode holds.
#include "core/menus/nextbuttonoff.h"

#include "core/menus/gamedifficulty.h"

namespace arcade {

void nextbuttonoff::update() {
  if (gamedifficulty::easymode) hide(nextbutton.get());
}

ARCADE_COMPONENT(nextbuttonoff) { c.field("nextbutton", &nextbuttonoff::nextbutton); }

}  // namespace arcade
