// quitbutton: hides its object on a cabinet whose quit buttons are hidden.
#include "core/menus/quitbutton.h"

#include "core/cabinet/CabinetSettings.h"

namespace arcade {

void quitbutton::start() {
  if (CabinetSettings::quitHidden()) hide(gameObject());
}

ARCADE_COMPONENT(quitbutton) {}

}  // namespace arcade
