// enemy: the target's bar, death and replacement.
#include "stages/weapon/enemy.h"

#include "stages/weapon/weapon.h"

namespace arcade {

// Each frame the target copies the weapon's shared hit points onto its bar and, once they are used
// up, runs its whole death in that one update. Only the removal waits, called by name after a
// delay.
void enemy::start() { anim = gameObject()->animator.get(); }

void enemy::update() {
  if (ARCADE_ASSERT(healthBar && healthBar->ui)) healthBar->ui->fillAmount = weapon::experience / fullHitPoints;
  if (weapon::experience > 0) return;
  // Makes the shared value positive again: -1 becomes 9, so the next update returns early instead
  // of repeating the death.
  weapon::experience += fullHitPoints;
  GameObject* colliderOwner = bc ? bc.get() : gameObject();
  if (ARCADE_ASSERT(colliderOwner->collider)) colliderOwner->collider->setEnabled(false);
  if (Animator* a = anim.get()) a->play("Death");
  GameObject* at = spawnPos ? spawnPos.get() : gameObject();
  instantiate(effect, at->position(), at->rotation());
  instantiate(spawnee, at->position(), at->rotation());
  // The text must match the method name registered below.
  invoke("deactivategameobject", deactivatetimer);
  if (!gameObject()->body) gameObject()->addRigidbody();
}

void enemy::onTriggerEnter(GameObject&) {
  if (Animator* a = anim.get()) a->play("Damage");
}

void enemy::deactivategameobject() { destroy(gameObject()); }

ARCADE_COMPONENT(enemy) {
  c.field<Ref<GameObject>>("healthBar", &enemy::healthBar);
  c.field<Ref<GameObject>>("bc", &enemy::bc);
  c.field("effect", &enemy::effect);
  c.field("spawnee", &enemy::spawnee);
  c.field<Ref<GameObject>>("spawnPos", &enemy::spawnPos);
  c.field("deactivatetimer", &enemy::deactivatetimer);
  c.method("deactivategameobject", &enemy::deactivategameobject);
}

}  // namespace arcade
