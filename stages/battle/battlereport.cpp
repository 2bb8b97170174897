// The attack report: an even fight is said to be even, so an attack that changes nothing is still seen.
#include "stages/battle/battlereport.h"

#include "stages/battle/troopscounter.h"

namespace arcade {

std::string battlereport::tell(int enemyPlace, int ours, int theirs, int placeBefore, int placeAfter) {
  const std::string counts = formatNumber(ours) + " to " + formatNumber(theirs);
  const std::string place = formatNumber(placeAfter);
  if (ours == theirs) return "Even " + counts + " against place " + formatNumber(enemyPlace) + ": no change";
  if (ours < theirs) return "Lost " + counts + ": down to place " + place;
  if (placeAfter < placeBefore) return "Won " + counts + ": up to place " + place + "!";
  return "Won " + counts + ", but place " + formatNumber(enemyPlace) + " is not above you: attack a higher army";
}

void battlereport::start() {
  told = lastSkirmish.number;  // an attack of an earlier visit is not told again
  shownFor = seconds;
  setText(label ? label.get() : gameObject(), rule);
}

void battlereport::update() {
  GameObject* out = label ? label.get() : gameObject();
  const Skirmish& s = lastSkirmish;
  if (s.number != told) {
    told = s.number;
    shownFor = 0;
    setText(out, tell(s.enemyPlace, s.ours, s.theirs, s.placeBefore, s.placeAfter));
    if (GameObject* c = charge.get(); c && c->animator) c->animator->play("charge");
  }
  if (shownFor < seconds && (shownFor += deltaTime()) >= seconds) setText(out, rule);
}

ARCADE_COMPONENT(battlereport) {
  c.field("label", &battlereport::label);
  c.field("charge", &battlereport::charge);
  c.field("rule", &battlereport::rule);
  c.field("seconds", &battlereport::seconds);
}

}  // namespace arcade
