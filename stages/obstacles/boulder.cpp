// boulder: one heart per pass.
#include "stages/obstacles/boulder.h"

namespace arcade {

void boulder::onTriggerEnter(GameObject& other) {
  if (!armed || other.tag != tag || !stage::inPlay()) return;
  // Cleared before the sequence starts, so further touches by either player are ignored until
  // rearm() sets it again; struck hands the player to knock(), which takes no arguments.
  armed = false;
  struck = &other;
  playSound(punch, 0);
  startCoroutine("knock");
}

Task boulder::knock() { return hit<anyplayer>(struck); }

ARCADE_COMPONENT(boulder) {
  c.field("tag", &boulder::tag);
  c.field<Ref<GameObject>>("point", &boulder::point);
  c.field<Ref<GameObject>>("punch", &boulder::punch);
  c.sequence("knock", &boulder::knock);
}

}  // namespace arcade
