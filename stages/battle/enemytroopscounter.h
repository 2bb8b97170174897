// enemytroopscounter, enemytroopscounter1 ... enemytroopscounter29: the thirty enemy armies, rows 1 to
// 30 of the army table, each its own class with its own troops, limit and place.
#pragma once
#include "stages/battle/armycounter.h"

namespace arcade {

// Gives each enemy army its own type, so that the static position, troops and troopslimit of
// armycounter exist once per army. Each class passes itself as Self and a row of kArmies, from
// which start() fills position and troopslimit. After the first class, the row is the number in
// the name plus one. battleAgainst picks its enemy by these types at compile time.
class enemytroopscounter : public armycounter<enemytroopscounter, 1> {};
class enemytroopscounter1 : public armycounter<enemytroopscounter1, 2> {};
class enemytroopscounter2 : public armycounter<enemytroopscounter2, 3> {};
class enemytroopscounter3 : public armycounter<enemytroopscounter3, 4> {};
class enemytroopscounter4 : public armycounter<enemytroopscounter4, 5> {};
class enemytroopscounter5 : public armycounter<enemytroopscounter5, 6> {};
class enemytroopscounter6 : public armycounter<enemytroopscounter6, 7> {};
// Row 8 is {22, 20}: if both armies count in step, the player ties up to 20 and leads from 21.
// Starting at place 30, eight wins reach place 22, where further wins change nothing.
class enemytroopscounter7 : public armycounter<enemytroopscounter7, 8> {};
class enemytroopscounter8 : public armycounter<enemytroopscounter8, 9> {};
class enemytroopscounter9 : public armycounter<enemytroopscounter9, 10> {};
class enemytroopscounter10 : public armycounter<enemytroopscounter10, 11> {};
class enemytroopscounter11 : public armycounter<enemytroopscounter11, 12> {};
class enemytroopscounter12 : public armycounter<enemytroopscounter12, 13> {};
class enemytroopscounter13 : public armycounter<enemytroopscounter13, 14> {};
class enemytroopscounter14 : public armycounter<enemytroopscounter14, 15> {};
// Row 16 repeats place 15 but stops at 700 troops, not 630. From here on the place is 31 minus the
// row; before, it is 30 minus the row.
class enemytroopscounter15 : public armycounter<enemytroopscounter15, 16> {};
class enemytroopscounter16 : public armycounter<enemytroopscounter16, 17> {};
class enemytroopscounter17 : public armycounter<enemytroopscounter17, 18> {};
class enemytroopscounter18 : public armycounter<enemytroopscounter18, 19> {};
class enemytroopscounter19 : public armycounter<enemytroopscounter19, 20> {};
class enemytroopscounter20 : public armycounter<enemytroopscounter20, 21> {};
class enemytroopscounter21 : public armycounter<enemytroopscounter21, 22> {};
class enemytroopscounter22 : public armycounter<enemytroopscounter22, 23> {};
class enemytroopscounter23 : public armycounter<enemytroopscounter23, 24> {};
class enemytroopscounter24 : public armycounter<enemytroopscounter24, 25> {};
class enemytroopscounter25 : public armycounter<enemytroopscounter25, 26> {};
class enemytroopscounter26 : public armycounter<enemytroopscounter26, 27> {};
class enemytroopscounter27 : public armycounter<enemytroopscounter27, 28> {};
class enemytroopscounter28 : public armycounter<enemytroopscounter28, 29> {};
// Row 30 is the last entry of the table, so a further class needs a new row first.
class enemytroopscounter29 : public armycounter<enemytroopscounter29, 30> {};

}  // namespace arcade
