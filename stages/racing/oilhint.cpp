// The oil's slow-down, told on screen.
#include "stages/racing/oilhint.h"

#include "core/stage/rules.h"
#include "stages/racing/CarUserControl.h"

namespace arcade {

void oilhint::update() {
  if (!ARCADE_ASSERT(label)) return;
  // Once play is over the car rolls to a stop of its own: no hint over the continue or win panel.
  const bool slowed = stage::inPlay() && CarUserControl::speed < CarUserControl::cruising;
  if (label->activeSelf() != slowed) show(label.get(), slowed);
}

ARCADE_COMPONENT(oilhint) { c.field<Ref<GameObject>>("label", &oilhint::label); }

}  // namespace arcade
