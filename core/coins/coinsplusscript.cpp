// coinsplusscript: ten coins per press of the bonus button.
#include "core/coins/coinsplusscript.h"

#include "core/coins/InsertCoins.h"

namespace arcade {

void coinsplusscript::addcoins() { InsertCoins::Coins += bonusCoins; }

ARCADE_COMPONENT(coinsplusscript) { c.method("addcoins", &coinsplusscript::addcoins); }

}  // namespace arcade
