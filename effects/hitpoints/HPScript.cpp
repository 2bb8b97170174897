/*
 * The overloads fill in what the caller left out, such as the default force, the colour by sign or
 * the signed text, and pass everything to release(), which changes HP and launches the number. The
 * overload with only a delta changes HP directly and shows nothing. A new variant should go
 * through release() too, so that HP changes exactly once per call.
 */
#include "effects/hitpoints/HPScript.h"

#include "effects/hitpoints/AlwaysFace.h"

namespace arcade {

// Only the plus is added here; a minus comes from formatNumber, and zero gets no sign.
std::string HPScript::signedNumber(float delta) { return (delta > 0 ? "+" : "") + formatNumber(delta); }

Color HPScript::colorBySign(float delta) { return delta > 0 ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1}; }

void HPScript::ChangeHP(float Delta) { HP += Delta; }

void HPScript::ChangeHP(float Delta, Vec3 Position) {
  release(Delta, Position, DefaultForce, DefaultForceScatter, colorBySign(Delta), signedNumber(Delta));
}

void HPScript::ChangeHP(float Delta, Vec3 Position, Color ThisColor) {
  release(Delta, Position, DefaultForce, DefaultForceScatter, ThisColor, signedNumber(Delta));
}

void HPScript::ChangeHP(float Delta, Vec3 Position, Vec3 Force, float ForceScatter) {
  release(Delta, Position, Force, ForceScatter, colorBySign(Delta), signedNumber(Delta));
}

void HPScript::ChangeHP(float Delta, Vec3 Position, Vec3 Force, float ForceScatter, Color ThisColor) {
  release(Delta, Position, Force, ForceScatter, ThisColor, signedNumber(Delta));
}

// The text replaces just what is shown: HP still changes by Delta, whose sign also picks the
// colour.
void HPScript::ChangeHP(float Delta, Vec3 Position, const std::string& text) {
  release(Delta, Position, DefaultForce, DefaultForceScatter, colorBySign(Delta), text);
}

void HPScript::ChangeHP(float Delta, Vec3 Position, Vec3 Force, float ForceScatter, const std::string& text) {
  release(Delta, Position, Force, ForceScatter, colorBySign(Delta), text);
}

void HPScript::ChangeHP(float Delta, Vec3 Position, Vec3 Force, float ForceScatter, Color ThisColor,
                        const std::string& text) {
  release(Delta, Position, Force, ForceScatter, ThisColor, text);
}

void HPScript::ChangeHP(float Delta, Vec3 Position, Color ThisColor, const std::string& text) {
  release(Delta, Position, DefaultForce, DefaultForceScatter, ThisColor, text);
}

void HPScript::release(float delta, Vec3 position, Vec3 force, float scatter, Color color, const std::string& text) {
  // HP changes before the number is created, so the hit counts even when no number appears.
  HP += delta;
  GameObject* number = instantiate(HPParticle, position, gameObject()->rotation());
  if (!number) return;
  // AlwaysFace does nothing while its Target is unset, so the new number is given the camera here.
  if (auto* face = number->get<AlwaysFace>()) face->Target = findObject("Main Camera");
  if (GameObject* label = number->findChild("HPLabel")) {
    setText(label, text);
    if (label->ui) label->ui->color = color;
  }
  // The three draws go in this order: x, then y, then z.
  float a = randomFloat(-scatter, scatter);
  float b = randomFloat(-scatter, scatter);
  float c = randomFloat(-scatter, scatter);
  // With the default force (0, 1, 0) and scatter 0.5, x and z fall between -0.5 and 0.5 and y
  // between 0.5 and 1.5. The draws above happen even without a body, so each number uses up three
  // random values either way.
  if (number->body) number->body->addForce(force + Vec3{a, b, c});
}

ARCADE_COMPONENT(HPScript) {
  c.field("HP", &HPScript::HP);
  c.field("HPParticle", &HPScript::HPParticle);
  c.field("DefaultForce", &HPScript::DefaultForce);
  c.field("DefaultForceScatter", &HPScript::DefaultForceScatter);
}

}  // namespace arcade
