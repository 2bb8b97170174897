#include "effects/hitpoints/GUIProjectileSettingsScript.h"

#include <cmath>

#include "effects/hitpoints/ProjectileShooterScript.h"

namespace arcade {

float GUIProjectileSettingsScript::wholeDamage(float damage) {
  // Halves go to the even neighbour, whatever the rounding mode of the moment.
  float down = std::floor(damage), frac = damage - down;
  if (frac > 0.5f) return down + 1;
  if (frac < 0.5f) return down;
  // Only an exact half gets here: 3.5 has the odd floor 3 and gives 4, while -2.5 has the floor
  // -3, whose remainder is -1, and gives -2.
  return std::fmod(down, 2.0f) == 0 ? down : down + 1;
}

void GUIProjectileSettingsScript::onGUI() {
  // Laid out in its own pixels, grown with the screen's text on big and upright windows.
  const gui::Scaled at{guiScaleNow()};
  const float x = float(input().screenWidth()) / at.by - 150, y = 90;
  gui::box(at(x, y, 140, 140), "Projectile Settings", at.font());
  gui::label(at(x + 10, y + 28, 120, 22), "Rate of Fire", at.font());
  Rate = gui::slider(at(x + 10, y + 52, 120, 20), Rate, 0.75f, 0.05f);
  gui::label(at(x + 10, y + 80, 120, 22), "Damage | Heal", at.font());
  Damage = gui::slider(at(x + 10, y + 104, 120, 20), Damage, -10, 10);
  if (GameObject* turret = ProjectileShooter.get())
    if (auto* shooter = turret->get<ProjectileShooterScript>()) shooter->Rate = Rate;
  setTemplateField(Projectile, "ProjectileScript", "Damage", wholeDamage(Damage));
}

ARCADE_COMPONENT(GUIProjectileSettingsScript) {
  c.field("Projectile", &GUIProjectileSettingsScript::Projectile);
  c.field("ProjectileShooter", &GUIProjectileSettingsScript::ProjectileShooter);
  c.field("Damage", &GUIProjectileSettingsScript::Damage);
  c.field("Rate", &GUIProjectileSettingsScript::Rate);
}

}  // namespace arcade
