// Class-wide fields of the stage clock that the stage rules read: `Timermobile` inherits this struct,
// so `Timermobile::timeLeft` and `shared::Timermobile::timeLeft` are the same field and the stage room
// reads the clock without including it.
#pragma once

namespace arcade::shared {

struct Timermobile {
  static inline int timeLeft = 0;  // whole seconds left on the stage clock
};

}  // namespace arcade::shared
