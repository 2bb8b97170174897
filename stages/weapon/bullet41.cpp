// bullet41: the self-flying bullet.
#include "stages/weapon/bullet41.h"

namespace arcade {

void bullet41::update() {
  gameObject()->translate({0, 0, deltaTime() * speed});
  // Asked for again every frame; the first request, made in its first frame, is the one that ends it.
  destroy(gameObject(), lifetime);
}

ARCADE_COMPONENT(bullet41) {}

}  // namespace arcade
