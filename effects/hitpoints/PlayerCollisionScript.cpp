/*
 * Turns a contact into a single ChangeHP call on the HPScript of the object that carries this
 * component. The handler filters the contact, takes the damage from the projectile and lets
 * ChangeHPType pick the overload, so the custom colour and force matter only in the modes that
 * pass them.
 */
#include "effects/hitpoints/PlayerCollisionScript.h"

#include "effects/hitpoints/HPScript.h"
#include "effects/hitpoints/ProjectileScript.h"

namespace arcade {

void PlayerCollisionScript::onCollisionEnter(const Collision& c) {
  if (!c.other || !c.body || c.other->tag != "Projectile") return;
  auto* projectile = c.other->get<ProjectileScript>();
  auto* hp = gameObject()->get<HPScript>();
  // The tag does not prove that the components exist; without both of them the contact changes
  // nothing.
  if (!projectile || !hp) return;
  float damage = projectile->Damage;
  switch (ChangeHPType) {
    case EnumChangeHPType::Normal: hp->ChangeHP(damage, c.point); break;
    case EnumChangeHPType::CustomColor: hp->ChangeHP(damage, c.point, CustomColor); break;
    case EnumChangeHPType::CustomForce: hp->ChangeHP(damage, c.point, CustomForce, CustomForceScatter); break;
    case EnumChangeHPType::CustomColorandForce:
      hp->ChangeHP(damage, c.point, CustomForce, CustomForceScatter, CustomColor);
      break;
    case EnumChangeHPType::CustomText: hp->ChangeHP(damage, c.point, std::string("Custom Text")); break;
  }
}

ARCADE_COMPONENT(PlayerCollisionScript) {
  c.field("CustomColor", &PlayerCollisionScript::CustomColor);
  c.field("CustomForce", &PlayerCollisionScript::CustomForce);
  c.field("CustomForceScatter", &PlayerCollisionScript::CustomForceScatter);
}

}  // namespace arcade
