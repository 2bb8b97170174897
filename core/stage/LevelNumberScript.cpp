// The stage-number label.
#include "core/stage/LevelNumberScript.h"

#include <algorithm>

#include "core/stage/LevelControlScript.h"
#include "core/stage/leevelscript.h"

namespace arcade {

void LevelNumberScript::start() {
  text = gameObject();
  sceneIndex = activeSceneIndex() - (firstStage - 1);
}

void LevelNumberScript::update() {
  if (leevelscript::minigames) sceneIndex = activeSceneIndex() - (firstMinigame - 1);
  if (GameObject* label = caption.get(); leevelscript::minigames && !miniGameNamed_ && label && label->ui) {
    // The longer word takes a smaller font in the same place, clear of the bar's pause button.
    miniGameNamed_ = true;
    setText(label, miniGameCaption);
    label->ui->fontSize *= 0.6f;
  }
  setText(text, "  " + formatNumber(sceneIndex));
}

void LevelNumberScript::onDisable() {
  // A first clear hides the number (a lost stage hides it too, under "GAME OVER": that one stays hidden).
  LevelControlScript* stage = LevelControlScript::instance.get();
  GameObject* label = caption.get();
  GameObject* self = gameObject();
  if (captioned_ || !stage || !stage->timestop || !label || !label->ui || !self->ui) return;
  captioned_ = true;
  // The caption widens over the number's place, so "STAGE 1" reads on one line where both stood.
  if (label->ui->anchor == self->ui->anchor)
    label->ui->size.x = std::max(label->ui->size.x, self->ui->offset.x + self->ui->size.x - label->ui->offset.x);
  setText(label, getText(label) + " " + formatNumber(sceneIndex));
}

ARCADE_COMPONENT(LevelNumberScript) { c.field("caption", &LevelNumberScript::caption); }

}  // namespace arcade
