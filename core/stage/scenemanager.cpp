// The clock-threshold winner of the survival stages.
#include "core/stage/scenemanager.h"

#include "core/shared/clock.h"
#include "core/stage/LevelControlScript.h"

namespace arcade {

void scenemanager::update() {
  if (shared::Timermobile::timeLeft > threshold) return;
  if (LevelControlScript* stage = LevelControlScript::instance.get()) stage->youWin();
}

ARCADE_COMPONENT(scenemanager) {}

}  // namespace arcade
