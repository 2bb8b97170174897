// troopscounter: the player's army. Only its position changes in battle: an attack won against an
// army ranked above lifts it one place, an attack lost drops it one place.
#pragma once
#include "stages/battle/armycounter.h"

namespace arcade {

class troopscounter : public armycounter<troopscounter, 0> {};

// What the last attack met and did, for the screen to tell: the counts it compared and the player's
// place before and after. `number` counts the attacks of the run, so a new one is told once.
struct Skirmish {
  int number = 0;
  int enemyPlace = 0;
  int ours = 0, theirs = 0;
  int placeBefore = 0, placeAfter = 0;
};
inline Skirmish lastSkirmish;

// One attack of the player's army on `Enemy`'s army, judged on the counts of this moment. Troop
// counts and the enemy's place never change; the player can fall without bound.
template <class Enemy>
void battleAgainst() {
  const int before = troopscounter::position;
  if (Enemy::troops < troopscounter::troops) {
    if (Enemy::position < troopscounter::position) --troopscounter::position;
  } else if (troopscounter::troops < Enemy::troops) {
    ++troopscounter::position;
  }
  lastSkirmish = {lastSkirmish.number + 1, Enemy::position, troopscounter::troops, Enemy::troops, before,
                    troopscounter::position};
}

}  // namespace arcade
