// carenemy, carenemy1 ... carenemy4: the rival cars' damage handlers, each over the driver class its
// destruction stops. They differ in what a destruction shows (the carrier's "dest", an explosion) and
// whether the car is removed or stays as a wreck.
#pragma once
#include "stages/racing/carhandler.h"
#include "stages/racing/carspeed.h"

namespace arcade {

// On route 1; destroyed, it stops every `carspeed1` car and stays where it is.
class carenemy : public carhandler<carenemy, carspeed1> {
public:
  float health = fullHealth;  // the scene may start it lower

  static constexpr bool playsDest = true;
  static constexpr bool explodes = false;
  static constexpr bool removes = false;
};

// A `carspeed2` car that explodes and plays the carrier's "dest".
class carenemy1 : public carhandler<carenemy1, carspeed2> {
public:
  float health = fullHealth;

  static constexpr bool playsDest = true;
  static constexpr bool explodes = true;
  static constexpr bool removes = true;
};

// A `carspeed3` car that explodes.
class carenemy2 : public carhandler<carenemy2, carspeed3> {
public:
  float health = fullHealth;

  static constexpr bool playsDest = false;
  static constexpr bool explodes = true;
  static constexpr bool removes = true;
};

// On route 1, it explodes; it stops every `carspeed1` car.
class carenemy3 : public carhandler<carenemy3, carspeed1> {
public:
  float health = fullHealth;

  static constexpr bool playsDest = false;
  static constexpr bool explodes = true;
  static constexpr bool removes = true;
};

// The prize car (`carspeed4`). Its health is class-wide and set once per program run: after one has
// been destroyed, a later race of the same run starts with it used up, so the prize is given at once
// and the first thing touching the car destroys it.
class carenemy4 : public carhandler<carenemy4, carspeed4> {
public:
  static inline float health = fullHealth;

  static constexpr bool playsDest = false;
  static constexpr bool explodes = true;
  static constexpr bool removes = true;
};

}  // namespace arcade
