// battlereport: tells on screen what each attack of the troop battle did. Its label shows the two
// counts compared and the outcome ("Even 6 to 6: no change", "Won 21 to 20: up to place 29!") for
// `seconds`, then the rule of the battle again; the charge object plays "charge" with every attack,
// so the player's army is seen to move against the enemy's whatever the outcome.
#pragma once
#include <string>

#include "platform/game.h"

namespace arcade {

class battlereport : public Component {
public:
  Ref<GameObject> label;   // the report; the component's own object when unset
  Ref<GameObject> charge;  // the troops that charge at each attack
  std::string rule;        // what the label shows between reports
  float seconds = 3;

  void start() override;
  void update() override;

  // The report of one attack, from the counts it compared and the player's place before and after.
  static std::string tell(int enemyPlace, int ours, int theirs, int placeBefore, int placeAfter);

private:
  int told = 0;
  float shownFor = 0;
};

}  // namespace arcade
