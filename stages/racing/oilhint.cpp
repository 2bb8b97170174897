// The oil's slow-down, told on screen.
#include "stages/racing/oilhint.h"

#include "stages/racing/CarUserControl.h"

namespace arcade {

void oilhint::update() {
  if (!ARCADE_ASSERT(label)) return;
  const bool slowed = CarUserControl::speed < CarUserControl::cruising;
  if (label->activeSelf() != slowed) show(label.get(), slowed);
}

ARCADE_COMPONENT(oilhint) { c.field<Ref<GameObject>>("label", &oilhint::label); }

}  // namespace arcade
