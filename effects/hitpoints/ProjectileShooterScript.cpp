/*
 * Fires on a timer and aims in the physics step. The muzzle is looked up once at start, with the
 * turret itself as the fallback. Firing comes before turning, so a shot leaves with the aim of the
 * previous step.
 */
#include "effects/hitpoints/ProjectileShooterScript.h"

#include "effects/hitpoints/ProjectileScript.h"

namespace arcade {

void ProjectileShooterScript::start() { Beryl = gameObject()->findChild("Beryl"); }

void ProjectileShooterScript::fixedUpdate() {
  GameObject* self = gameObject();
  if (gameTime() - LastShotTime >= Rate) {
    GameObject* muzzle = Beryl ? Beryl.get() : self;
    if (GameObject* shot = instantiate(Projectile, muzzle->position(), muzzle->rotation())) {
      // The three draws go in this order: x, then y, then z.
      float a = randomFloat(-Scatter, Scatter);
      float b = randomFloat(-Scatter, Scatter);
      float c = randomFloat(-Scatter, Scatter);
      // With ProjectileForce 100 and Scatter 5, the forward push lies between 95 and 105 and each
      // sideways push between -5 and 5.
      if (shot->body) shot->body->addForce(shot->rotation().rotate({a, b, ProjectileForce + c}));
      if (auto* p = shot->get<ProjectileScript>()) p->Owner = self->parent() ? self->parent() : self;
    }
    // Stored even when no projectile was created, so a failed attempt also waits a full Rate.
    LastShotTime = float(gameTime());
  }
  if (GameObject* target = Target.get()) self->setRotation(lookRotation(target->position() - self->position()));
}

ARCADE_COMPONENT(ProjectileShooterScript) {
  c.field("Target", &ProjectileShooterScript::Target);
  c.field("Projectile", &ProjectileShooterScript::Projectile);
  c.field("ProjectileForce", &ProjectileShooterScript::ProjectileForce);
  c.field("Scatter", &ProjectileShooterScript::Scatter);
  c.field("Rate", &ProjectileShooterScript::Rate);
}

}  // namespace arcade
