// operatoronly: hides its object when the earnings are not shown.
#include "core/cabinet/operatoronly.h"

#include "core/cabinet/CabinetSettings.h"

namespace arcade {

void operatoronly::start() {
  if (!CabinetSettings::earningsShown()) hide(gameObject());
}

ARCADE_COMPONENT(operatoronly) {}

}  // namespace arcade
