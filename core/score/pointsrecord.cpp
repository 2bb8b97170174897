// pointsrecord: "HI " and the best score, every frame; the rules that load, raise and store it.
#include "core/score/pointsrecord.h"

#include "core/score/highscores.h"
#include "core/cabinet/CabinetSettings.h"

namespace arcade {

void pointsrecord::update() {
  if (keyDown(Key::O) && CabinetSettings::operatorKeys()) points = 0;
  GameObject* label = point ? point.get() : gameObject();
  setText(label, "HI " + formatNumber(points));
}

void pointsrecord::loadBest() { points = prefs().getFloat("abc", 100); }

void pointsrecord::keepBest() {
  if (points < highscores::highscore) {
    points = highscores::highscore;
    prefs().setFloat("abc", points);
  }
}

void pointsrecord::closeOutRun() {
  keepBest();
  highscores::highscore = 0;
}

ARCADE_COMPONENT(pointsrecord) {
  c.field("point", &pointsrecord::point);
  c.global("points", &pointsrecord::points);
}

}  // namespace arcade
