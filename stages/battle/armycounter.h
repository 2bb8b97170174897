// armycounter: the army counters of the troop battle as one template over the table of armies. Each
// counter class is one army (its fields are class-wide, so there is one army per class): its troops
// grow by one a second from 0 to its limit, and its label shows "troops/limitPosition :position".
// Row 0 of the table is the player's army; rows 1 to 30 are the enemies.
#pragma once
#include <array>

#include "platform/game.h"

namespace arcade {

struct Army {
  int position;  // the place in the ranking at the start (1 is the top)
  int limit;     // the troop count where the army stops growing
};

// Rows: the player, then enemytroopscounter, enemytroopscounter1 ... enemytroopscounter29. Two rows
// break their neighbours' pattern on purpose: enemytroopscounter14 and enemytroopscounter15 share
// position 15, and enemytroopscounter7 stops at 20 troops, the army the player outgrows first.
inline constexpr std::array<Army, 31> kArmies{{
    {30, 50},   {29, 40},   {28, 49},   {27, 55},   {26, 70},   {25, 90},   {24, 115},  {23, 140},
    {22, 20},   {21, 250},  {20, 300},  {19, 400},  {18, 450},  {17, 500},  {16, 600},  {15, 630},
    {15, 700},  {14, 710},  {13, 800},  {12, 830},  {11, 890},  {10, 1000}, {9, 1200},  {8, 1400},
    {7, 1900},  {6, 1970},  {5, 2100},  {4, 2300},  {3, 2700},  {2, 4000},  {1, 5000},
}};

template <class Self, int Row>
class armycounter : public Component {
public:
  static constexpr Army army = kArmies[Row];
  static inline int position = 0;
  static inline int troops = 0;
  static inline int troopslimit = 0;

  Ref<GameObject> troopsText;  // its label; the counter's own object when unset

  void start() override {
    position = army.position;
    startCoroutine("troopsplus");
    troops = 0;
    troopslimit = army.limit;
  }

  void update() override {
    GameObject* label = troopsText ? troopsText.get() : gameObject();
    setText(label, formatNumber(troops) + "/" + formatNumber(troopslimit) + "Position :" + formatNumber(position));
    if (troops == troopslimit) stopCoroutine("troopsplus");
  }

  Task troopsplus() {
    for (;;) {
      co_await wait(1);
      ++troops;
    }
  }
};

template <class T>
void registerArmyCounter(ClassBuilder<T>& c) {
  c.template field<Ref<GameObject>>("troopsText", &T::troopsText);
  c.global("position", &T::position);
  c.global("troops", &T::troops);
  c.global("troopslimit", &T::troopslimit);
  c.sequence("troopsplus", &T::troopsplus);
}

}  // namespace arcade
