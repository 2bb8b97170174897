// scoring2: the gate of the two-gate bonus that grades "good".
#pragma once
#include "core/score/bonusgate.h"

namespace arcade {

class scoring2 : public bonusgate<2> {};

}  // namespace arcade
