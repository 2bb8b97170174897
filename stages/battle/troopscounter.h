// troopscounter: the player's army. Only its position changes in battle: an attack won against an
// army ranked above lifts it one place, an attack lost drops it one place.
#pragma once
#include "stages/battle/armycounter.h"

namespace arcade {

class troopscounter : public armycounter<troopscounter, 0> {};

// One attack of the player's army on `Enemy`'s army, judged on the counts of this moment. Troop
// counts and the enemy's place never change; the player can fall without bound.
template <class Enemy>
void battleAgainst() {
  if (Enemy::troops < troopscounter::troops) {
    if (Enemy::position < troopscounter::position) --troopscounter::position;
  } else if (troopscounter::troops < Enemy::troops) {
    ++troopscounter::position;
  }
}

}  // namespace arcade
