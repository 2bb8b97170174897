// The level-select menu: unlocks one button per stage passed, loads a level, clears the progress.
#include "core/stage/MainManuControlScript.h"

namespace arcade {

namespace {
// A null button, or one without a UI part, is skipped, so callers need not check the references.
void setInteractable(GameObject* button, bool on) {
  if (button && button->ui) button->ui->interactable = on;
}
}  // namespace

// The order matters: start() unlocks from the front, so index 0 must stay the level 02 button and
// index 5 the level 07 button. An unset reference comes out as null.
std::array<GameObject*, 6> MainManuControlScript::buttons() const {
  return {level02Button.get(), level03Button.get(), level04Button.get(),
          level05Button.get(), level06Button.get(), level07Button.get()};
}

void MainManuControlScript::start() {
  levelPassed = prefs().getInt("LevelPassed", 0);
  auto all = buttons();
  // Locking all six first makes the result depend on the progress alone, not on how the scene
  // saved the buttons. With progress 3 the loop below then opens indexes 0 to 2, which are levels
  // 02, 03 and 04.
  for (GameObject* b : all) setInteractable(b, false);
  // Progress 1 to 6 opens that many buttons; any other value opens none.
  if (levelPassed >= 1 && levelPassed <= int(all.size()))
    for (int i = 0; i < levelPassed; ++i) setInteractable(all[size_t(i)], true);
}

// The number goes to loadScene unchanged, so a button must pass a scene build index, not a
// displayed stage number.
void MainManuControlScript::levelToLoad(int level) { loadScene(level); }

void MainManuControlScript::resetPreferences() {
  setInteractable(level02Button.get(), false);
  setInteractable(level03Button.get(), false);
  prefs().deleteAll();
}

ARCADE_COMPONENT(MainManuControlScript) {
  c.field("level02Button", &MainManuControlScript::level02Button);
  c.field("level03Button", &MainManuControlScript::level03Button);
  c.field("level04Button", &MainManuControlScript::level04Button);
  c.field("level05Button", &MainManuControlScript::level05Button);
  c.field("level06Button", &MainManuControlScript::level06Button);
  c.field("level07Button", &MainManuControlScript::level07Button);
  c.global("levelPassed", &MainManuControlScript::levelPassed);
  c.method("levelToLoad", &MainManuControlScript::levelToLoad);
  c.method("resetPreferences", &MainManuControlScript::resetPreferences);
}

}  // namespace arcade
