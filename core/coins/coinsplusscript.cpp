// coinsplusscript: ten coins per press of the bonus button.
#include "core/coins/coinsplusscript.h"

#include "core/coins/Credits.h"

namespace arcade {

void coinsplusscript::addcoins() { Credits::add(bonusCoins, Credits::Reason::Bonus); }

ARCADE_COMPONENT(coinsplusscript) { c.method("addcoins", &coinsplusscript::addcoins); }

}  // namespace arcade
