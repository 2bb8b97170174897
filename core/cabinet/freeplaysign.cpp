// freeplaysign: its own label on a free-play cabinet.
#include "core/cabinet/freeplaysign.h"

#include "core/cabinet/CabinetSettings.h"

namespace arcade {

void freeplaysign::start() {
  if (CabinetSettings::freePlay()) setText(gameObject(), freePlayText);
}

ARCADE_COMPONENT(freeplaysign) { c.field("freePlayText", &freeplaysign::freePlayText); }

}  // namespace arcade
