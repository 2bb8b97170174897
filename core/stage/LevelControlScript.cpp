// The stage controller: takes the controller slot, wins with a time bonus, loses to the title scene.
#include "core/stage/LevelControlScript.h"

#include "core/score/highscores.h"
#include "core/shared/clock.h"
#include "core/stage/gate.h"
#include "core/shared/racing.h"
#include "core/cabinet/CabinetSettings.h"
#include "core/shared/scenes.h"
#include "core/stage/nextscene.h"

namespace arcade {

namespace {
constexpr double kBonusStep = 0.12;  // seconds per converted second
}

void LevelControlScript::start() {
  timestop = false;
  stopped = false;
  if (!instance) instance = this;
  else if (instance.get() != this) destroy(gameObject());
  // The two texts may start hidden, so they are looked up among hidden objects too.
  levelSign = findAnyObject("LevelNumber");
  gameOverText = findAnyObject("GameOverText");
  youWinText = findAnyObject("YouWinText");
  ARCADE_ASSERT(levelSign && gameOverText);  // the stage HUD's
  hide(gameOverText.get());
  hide(youWinText.get());
  sceneIndex = activeSceneIndex();
  ARCADE_ASSERT(youWinText || sceneIndex > shared::buildIndex::lastChainStage);  // a chain stage shows it
  afterWin = nextscene::wayOn();
  levelPassed = prefs().getInt("LevelPassed", 0);
}

void LevelControlScript::update() {
  if (shared::Timermobile::timeLeft <= 1 && timestop) shared::Timermobile::timeLeft = 1;
  if (!CabinetSettings::operatorKeys()) return;
  if (keyDown(Key::E)) loadScene(sceneIndex + 1);
  if (keyDown(Key::V)) loadScene(sceneIndex - 1);
}

void LevelControlScript::youWin() {
  // A win is taken once: the clock-threshold winners call this in every frame, and each later call
  // would start another time bonus beside the first.
  if (timestop) return;
  timestop = true;
  Gate::shutAll(ShutBy::Win);  // the hit flags declared as shut by a win
  float delay = 1;
  if (sceneIndex <= shared::buildIndex::lastChainStage) {
    if (levelPassed < sceneIndex) hide(levelSign.get());
    show(youWinText.get());
    startCoroutine("timescore");
    delay = 5;
  }
  invoke("loadNextLevel", delay);
}

Task LevelControlScript::timescore() {
  // Steps keep a steady 0.12 s beat whatever the frame rate: 41 of them fit in the 5 s before the load.
  double next = gameTime();
  while (shared::Timermobile::timeLeft > 1) {
    next += kBonusStep;
    co_await wait(float(next - gameTime()));
    --shared::Timermobile::timeLeft;
    GameObject* self = gameObject();
    instantiate(popup22, self->position(), self->rotation());
    highscores::highscore += 22;
    shared::livescore::movelist += 0.22f;
  }
}

void LevelControlScript::youLose() {
  stopped = true;
  hide(levelSign.get());
  show(gameOverText.get());
  invoke("loadMainMenu", 1);
}

void LevelControlScript::loadNextLevel() { nextscene::goOn(afterWin, sceneIndex); }

void LevelControlScript::loadMainMenu() { loadScene(shared::buildIndex::title); }

void LevelControlScript::retry() { loadScene(activeSceneName()); }

ARCADE_COMPONENT(LevelControlScript) {
  c.field("popup22", &LevelControlScript::popup22);
  c.global("instance", &LevelControlScript::instance);
  c.method("youWin", &LevelControlScript::youWin);
  c.method("youLose", &LevelControlScript::youLose);
  c.method("loadNextLevel", &LevelControlScript::loadNextLevel);
  c.method("loadMainMenu", &LevelControlScript::loadMainMenu);
  c.method("retry", &LevelControlScript::retry);
  c.sequence("timescore", &LevelControlScript::timescore);
}

}  // namespace arcade
