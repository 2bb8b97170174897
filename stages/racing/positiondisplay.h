// positiondisplay: marks the position display in a race scene; it has no behaviour of its own.
#pragma once
#include "platform/game.h"

namespace arcade {

class positiondisplay : public Component {};

}  // namespace arcade
