#include "effects/hitpoints/ProjectileScript.h"

namespace arcade {

namespace {
constexpr float kExplosionSeconds = 1.5f;  // an explosion without particles goes after this
}

void ProjectileScript::onCollisionEnter(const Collision&) {
  GameObject* self = gameObject();
  if (GameObject* boom = instantiate(Explosion, self->position(), self->rotation())) {
    // A turret fires for as long as the scene runs: each explosion goes once its burst is over.
    float life = boom->particles ? boom->particles->lifetime + 0.1f : kExplosionSeconds;
    destroy(boom, life);
  }
  destroy(self);
}

ARCADE_COMPONENT(ProjectileScript) {
  c.field("Damage", &ProjectileScript::Damage);
  c.field("Explosion", &ProjectileScript::Explosion);
}

}  // namespace arcade
