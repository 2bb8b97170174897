// Class-wide fields of the race ranking row and the player-name entry that other rooms write: the
// time bonus and the score pickups buy ranking places, a one-hit loss resets the row, the mail
// room's name entry labels the player's car, and a camera that rides along marks the player as in
// the car.
#pragma once
#include <string>

namespace arcade::shared {

struct livescore {
  static inline float movelist = 0;    // climb credit: every 3 units buy one place
  static inline float correction = 0;  // score pickups counted; climbing starts at 13
  static inline bool youloose = false; // reset request from a one-hit loss
};

struct username {
  static inline std::string thename;
};

struct entercar {
  static inline bool inVehicle = false;  // the player sits in the car
};

}  // namespace arcade::shared
