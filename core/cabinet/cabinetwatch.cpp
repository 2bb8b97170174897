// cabinetwatch: games, the service key and the pause key.
#include "core/cabinet/cabinetwatch.h"

#include <cmath>

#include "core/cabinet/Bookkeeping.h"
#include "core/cabinet/CabinetSettings.h"
#include "core/cabinet/HighScores.h"
#include "core/cabinet/initialsentry.h"
#include "core/menus/stagepause.h"
#include "core/score/highscores.h"
#include "core/score/pointsnotdestroy.h"
#include "core/shared/saturating.h"

namespace arcade {

namespace {
// Compares the active scene with the last one seen on each frame and turns the changes into the
// start and end of a game. A game begins on the first play scene and lasts through other scenes
// until the title, or the end screen when it follows the last chain stage. Meanwhile the best
// score and play time gather in static fields, which the end of the game books. The scene change
// is handled before the time and the keys, so those already see the new state.
constexpr int kTitle = 0, kMenu = 1, kEndScreen = 11, kLastChainStage = 10;

int stageNumber(int buildIndex) { return buildIndex - 1; }
}  // namespace

// rfind from position 0 can match only at the start, so "stage3" passes and "backstage" does not.
bool cabinetwatch::isPlayScene(const std::string& name) {
  return name.rfind("stage", 0) == 0 || name.rfind("minigame", 0) == 0 || name == "bombscene1" ||
         name == "bombscene3" || name == "arrowmobile" || name == "racemobile";
}

void cabinetwatch::awake() {
  keepFirstAcrossLoads(this, instance);
}

void cabinetwatch::update() {
  // Any copy other than the kept instance stays idle; otherwise play time would be counted twice.
  if (instance.get() != this) return;
  int now = activeSceneIndex();
  if (now != lastScene) {
    int from = lastScene;
    lastScene = now;
    sceneChanged(from, now);
  }
  const bool playing = isPlayScene(activeSceneName());
  if (gameRunning && playing) {
    gameScore = std::max(gameScore, highscores::highscore);
    gameSeconds += unscaledDeltaTime();
    if (gameSeconds >= 1) {
      // Only whole seconds are booked and the fraction is carried on: 1.25 books 1 and keeps 0.25.
      float whole = std::floor(gameSeconds);
      Bookkeeping::addPlayTime(whole);
      gameSeconds -= whole;
    }
  }
  if (keyDown(Key::F2) && CabinetSettings::serviceKey() && !gameRunning &&
      (now == kTitle || now == kMenu))
    loadScene("service");
  // A stage with a pause of its own freezes where it is on Escape; leaving for the pause scene is for
  // the play scenes without one.
  if (keyDown(Key::Escape) && playing && !findComponent<stagepause>()) {
    pointsnotdestroy::canvas = false;
    loadScene("bombmobile");
  }
}

void cabinetwatch::sceneChanged(int from, int to) {
  const bool play = to >= 0 && isPlayScene(activeSceneName());
  // Returning to a play scene from elsewhere continues the running game, with its score, stage and
  // time intact.
  if (play && !gameRunning) {
    gameRunning = true;
    gameScore = highscores::highscore;
    gameStage = 0;
    gameSeconds = 0;
  }
  if (play) gameStage = std::max(gameStage, stageNumber(to));
  if (gameRunning && (to == kTitle || (to == kEndScreen && from == kLastChainStage))) endGame(to);
}

void cabinetwatch::endGame(int to) {
  // With the flag down, reaching the title after the initials scene cannot book the same game
  // twice.
  gameRunning = false;
  Bookkeeping::add(Bookkeeping::Games);
  // Books the fraction of a second that update had carried over.
  Bookkeeping::addPlayTime(gameSeconds);
  Bookkeeping::stageReached(gameStage);
  gameSeconds = 0;
  const int score = shared::toIntSaturated(gameScore);  // a scripted score may lie beyond an int
  if (HighScores::qualifies(score)) {
    initialsentry::score = score;
    initialsentry::after = to;
    loadScene("initials");
  }
}

ARCADE_COMPONENT(cabinetwatch) {
  c.global("instance", &cabinetwatch::instance);
  c.global("lastScene", &cabinetwatch::lastScene);
  c.global("gameRunning", &cabinetwatch::gameRunning);
  c.global("gameScore", &cabinetwatch::gameScore);
  c.global("gameStage", &cabinetwatch::gameStage);
  c.global("gameSeconds", &cabinetwatch::gameSeconds);
}

}  // namespace arcade
