// The floor is applied after the text, so a lower place shows for one frame.
#include "stages/racing/positionpanel.h"

namespace arcade {

void positionpanel::update() {
  setText(text.get(), "Position " + formatNumber(positions));
  if (positions < 90) positions = 90;
}

ARCADE_COMPONENT(positionpanel) {
  c.field("text", &positionpanel::text);
  c.global("positions", &positionpanel::positions);
}

}  // namespace arcade
