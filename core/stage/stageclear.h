// stageclear: the race finish; records progress for any car but wins only for the player.
#pragma once
#include "core/stage/CupScript.h"

namespace arcade {

class stageclear : public GoalTrigger<5, true> {};

}  // namespace arcade
