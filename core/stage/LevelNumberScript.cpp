// The stage-number label.
#include "core/stage/LevelNumberScript.h"

#include "core/stage/leevelscript.h"

namespace arcade {

void LevelNumberScript::start() {
  text = gameObject();
  sceneIndex = activeSceneIndex() - (firstStage - 1);
}

void LevelNumberScript::update() {
  if (leevelscript::minigames) sceneIndex = activeSceneIndex() - (firstMinigame - 1);
  setText(text, "  " + formatNumber(sceneIndex));
}

ARCADE_COMPONENT(LevelNumberScript) {}

}  // namespace arcade
